#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// Malformed editor data: the game refuses to start rather than play on data it cannot trust.
// The message names the file, the entry and the fault.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& entry, const std::string& fault);
};

// Reads and parses one JSON data file; a missing file or bad JSON is a DataError naming it.
nlohmann::json ReadDataFile(const std::filesystem::path& path);

// The array member `name` of a data file's root object, or a DataError.
const nlohmann::json& DataArray(const nlohmann::json& root, const char* name, const std::string& file);

// Runs one entry's parse, turning the JSON library's type and missing-member errors into a
// DataError that names the file and the entry.
template <class Parse>
auto ParseDataEntry(const std::string& file, const std::string& entry, Parse parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file, entry, e.what());
    }
}
