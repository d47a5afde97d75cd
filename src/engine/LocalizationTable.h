#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Splits RFC 4180 text into records of fields: commas separate fields, CRLF or LF ends a record,
// a quoted field may hold commas, newlines and doubled quotes. A leading UTF-8 byte-order mark is
// skipped. Throws std::runtime_error naming `sourceName` and the line on malformed quoting.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, std::string_view sourceName);

// One string table: a key column, then one text column per locale code.
class StringTable {
public:
    StringTable() = default;

    // The first record is the header ("Key", then the locale codes). Rows may omit trailing cells
    // (their texts are empty); blank rows are skipped. Throws std::runtime_error naming the source
    // for a missing header, an empty or repeated locale code, a repeated key or a row wider than the
    // header.
    static StringTable Parse(std::string_view csvText, std::string_view sourceName);
    static StringTable Load(const std::filesystem::path& csvFile);

    const std::vector<std::string>& GetLocaleCodes() const { return localeCodes; }
    // Keys in file order.
    const std::vector<std::string>& GetKeys() const { return keys; }
    // The text of `key` in `localeCode`; null when the key, the locale or the text is missing.
    const std::string* Find(std::string_view key, std::string_view localeCode) const;

private:
    std::vector<std::string> localeCodes;
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::vector<std::string>> texts;  // per key, one per locale code
};

}  // namespace engine
