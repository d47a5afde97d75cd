/*
 * Reads JSON data files and reports their faults as DataError. An empty entry is left out of the
 * message, so a fault of the whole file reads "file: fault".
 */
#include "core/DataError.h"

#include <fstream>
#include <sstream>

DataError::DataError(const std::string& file, const std::string& entry, const std::string& fault)
    : std::runtime_error(file + (entry.empty() ? "" : ": " + entry) + ": " + fault) {}

nlohmann::json ReadDataFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string(), "", "the file cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        throw DataError(path.string(), "", std::string("not valid JSON: ") + e.what());
    }
}

const nlohmann::json& DataArray(const nlohmann::json& root, const char* name, const std::string& file) {
    // The order matters: operator[] on a const object requires the key to exist, so contains must
    // come before it.
    if (!root.is_object() || !root.contains(name) || !root[name].is_array())
        throw DataError(file, "", std::string("the root object has no array \"") + name + "\"");
    // The reference points into root, which must outlive its use.
    return root[name];
}
