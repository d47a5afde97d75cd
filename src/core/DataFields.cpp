/*
 * Reads single members out of a parsed JSON object, checking type and range before converting. The
 * typed readers fetch through DataMember, which first settles that the object is one and holds the
 * member; DataColour builds on DataString in turn. A fault leaves through DataField::Fail, which
 * throws, so the code after a check can rely on it.
 */
#include "core/DataFields.h"

#include "engine/Format.h"

using nlohmann::json;

// The result refers into `object` and must not outlive it.
const json& DataMember(const json& object, const DataField& field, const char* name) {
    if (!object.is_object()) field.Fail("is not an object");
    auto it = object.find(name);
    if (it == object.end()) field[name].Fail("is missing");
    return *it;
}

std::string DataString(const json& object, const DataField& field, const char* name) {
    const json& value = DataMember(object, field, name);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) field[name].Fail("must be a non-empty text");
    return value.get<std::string>();
}

int DataInt(const json& object, const DataField& field, const char* name) {
    const json& value = DataMember(object, field, name);
    // Unsigned and signed storage need separate tests: 3000000000 is held unsigned and exceeds
    // 2147483647, while -3000000000 narrows to 1294967296 and no longer equals itself. 5.0 is held
    // as floating point and fails too.
    bool fits = value.is_number_integer() && (value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                                            : value.get<int64_t>() == value.get<int32_t>());
    if (!fits) field[name].Fail("must be a 32-bit whole number");
    return value.get<int>();
}

float DataNumber(const json& object, const DataField& field, const char* name, float min) {
    const json& value = DataMember(object, field, name);
    if (!value.is_number() || value.get<double>() < min) field[name].Fail(engine::Format("must be a number of at least {0}", min));
    return value.get<float>();
}

bool DataBool(const json& object, const DataField& field, const char* name) {
    const json& value = DataMember(object, field, name);
    if (!value.is_boolean()) field[name].Fail("must be true or false");
    return value.get<bool>();
}

engine::Color DataColour(const json& object, const DataField& field, const char* name) {
    std::string text = DataString(object, field, name);
    engine::Color color;
    if (!engine::Color::FromHex(text.c_str(), color)) field[name].Fail("\"" + text + "\" is not a colour #RRGGBB or #RRGGBBAA");
    return color;
}

// The field keeps a reference to `file`, so that string must outlive it. "cells" with index 2
// gives the path "cells[2]".
DataField DataItem(const std::string& file, const std::string& array, size_t index) {
    return {file, engine::Format("{0}[{1}]", array, index)};
}
