/*
 * Turns the operator rows into a lookup table, so that a random roll finds its operator by plain
 * indexing. Load and FromJson read the rows and hand them to the constructor, which checks them
 * and fills one entry for each roll. Choose and Roll then index that table unchecked, so they rely
 * on the constructor having thrown on bad rows.
 */
#include "board/Operators.h"

#include "core/DataError.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace {

// Rolls are looked up in a table of this many entries at most.
constexpr int kMaxRollLimit = 100000;

bool IsOperatorChar(const std::string& c) { return c == ":" || c == "*" || c == "+" || c == "-"; }

std::string RowName(size_t index) { return engine::Format("row {0}", index); }

}  // namespace

OperatorTable::OperatorTable(std::vector<Operators> rows, const std::string& file) : rows_(std::move(rows)) {
    int lastAllowed = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Operators& row = rows_[i];
        // Rows that are not allowed are checked as well, so an unknown operator or reversed bounds
        // in one of them still stop the load.
        if (!IsOperatorChar(row.operatorChar))
            throw DataError(file, RowName(i), "unknown operator character \"" + row.operatorChar + "\"");
        if (row.chance.x > row.chance.y)
            throw DataError(file, RowName(i), engine::Format("chance.x {0} is above chance.y {1}", row.chance.x, row.chance.y));
        if (row.isAllowed) lastAllowed = static_cast<int>(i);
    }
    // An empty list ends here too, since no row has set lastAllowed.
    if (lastAllowed < 0) throw DataError(file, "", "no row is allowed");
    // File order picks the row that sets the limit, not the largest bound: a last allowed row with
    // chance.y 9 gives the rolls 0 to 8.
    int limit = static_cast<int>(rows_[lastAllowed].chance.y);
    if (limit < 1 || limit > kMaxRollLimit)
        throw DataError(file, RowName(lastAllowed),
                        engine::Format("the last allowed row's chance.y must lie in 1..{0}", kMaxRollLimit));
    rowOfRoll_.assign(limit, -1);
    for (int roll = 0; roll < limit; ++roll) {
        // The scan stops at the first match, so where ranges overlap the earlier row wins: with
        // 0..5 before 5..9, roll 5 goes to the first.
        for (size_t i = 0; i < rows_.size() && rowOfRoll_[roll] < 0; ++i) {
            const Operators& row = rows_[i];
            if (row.isAllowed && row.chance.x <= roll && roll <= row.chance.y) rowOfRoll_[roll] = static_cast<int>(i);
        }
        // A gap between the ranges must throw here, because Choose would use the -1 as an index.
        if (rowOfRoll_[roll] < 0) throw DataError(file, "", engine::Format("the roll {0} lies outside every allowed row", roll));
    }
}

OperatorTable OperatorTable::Load(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "operators.json";
    return FromJson(ReadDataFile(path), path.string());
}

OperatorTable OperatorTable::FromJson(const nlohmann::json& root, const std::string& file) {
    std::vector<Operators> rows;
    const nlohmann::json& list = DataArray(root, "operators", file);
    for (size_t i = 0; i < list.size(); ++i) {
        rows.push_back(ParseDataEntry(file, RowName(i), [&] {
            const nlohmann::json& row = list[i];
            return Operators{row.at("isAllowed").get<bool>(),
                             {row.at("chance").at("x").get<float>(), row.at("chance").at("y").get<float>()},
                             row.at("operatorChar").get<std::string>()};
        }));
    }
    return OperatorTable(std::move(rows), file);
}

const std::string& OperatorTable::Roll() const { return Choose(engine::Random::Range(0, RollLimit())); }
