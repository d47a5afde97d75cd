#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/GameEnums.h"
#include "engine/Math.h"

// Where a value sits in a data file ("cells[2].color"), for the DataError that rejects it.
struct DataField {
    const std::string& file;
    std::string path;

    DataField operator[](const char* member) const { return {file, path.empty() ? member : path + "." + member}; }
    [[noreturn]] void Fail(const std::string& fault) const { throw DataError(file, path, fault); }
};

// Typed members of a data file's object; each throws DataError naming the file and the field.
const nlohmann::json& DataMember(const nlohmann::json& object, const DataField& field, const char* name);
std::string DataString(const nlohmann::json& object, const DataField& field, const char* name);  // non-empty
int DataInt(const nlohmann::json& object, const DataField& field, const char* name);
float DataNumber(const nlohmann::json& object, const DataField& field, const char* name, float min);
bool DataBool(const nlohmann::json& object, const DataField& field, const char* name);
engine::Color DataColour(const nlohmann::json& object, const DataField& field, const char* name);  // "#RRGGBB[AA]"
DataField DataItem(const std::string& file, const std::string& array, size_t index);

// A member name of the enumeration.
template <GameEnum E>
E DataEnum(const nlohmann::json& object, const DataField& field, const char* name) {
    std::string text = DataString(object, field, name);
    std::optional<E> value = EnumFromName<E>(text);
    if (!value) field[name].Fail("\"" + text + "\" names no member");
    return *value;
}
