#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

// One row of the operator table: the rolls from chance.x to chance.y (inclusive) choose it.
struct Operators {
    bool isAllowed = false;
    engine::Vector2 chance;
    std::string operatorChar;
};

// The operator table, checked when it is built so that every roll chooses a row.
// File "data/operators.json" under the assets folder:
//   {"operators": [{"operatorChar": ":", "isAllowed": true, "chance": {"x": 0, "y": 9}}, ...]}
// Rows keep their file order; operatorChar is one of ":", "*", "+", "-".
class OperatorTable {
public:
    // Throws DataError naming `file` and the row when the table is unusable.
    explicit OperatorTable(std::vector<Operators> rows, const std::string& file = "operator table");

    static OperatorTable Load(const std::filesystem::path& assetsFolder);
    static OperatorTable FromJson(const nlohmann::json& root, const std::string& file);

    const std::vector<Operators>& Rows() const { return rows_; }
    // Rolls run from 0 to RollLimit() - 1: the last allowed row's upper bound, truncated.
    int RollLimit() const { return static_cast<int>(rowOfRoll_.size()); }
    // The first allowed row whose range holds the roll.
    const std::string& Choose(int roll) const { return rows_[rowOfRoll_[roll]].operatorChar; }
    // One roll of the global generator.
    const std::string& Roll() const;

private:
    std::vector<Operators> rows_;
    std::vector<int> rowOfRoll_;
};
