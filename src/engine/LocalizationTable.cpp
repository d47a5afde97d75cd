/*
 * Reads string tables from CSV text and answers lookups by key and locale. A file is read whole,
 * split into records and then checked row by row, and the first error throws, so a caller gets a
 * complete table or none. Locale codes and the texts of a key are parallel lists: a code's
 * position in the header is also its text's position in each row.
 */
#include "engine/LocalizationTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Format.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view sourceName, int line, std::string_view what) {
    throw std::runtime_error(Format("{0} line {1}: {2}", sourceName, line, what));
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text, std::string_view sourceName) {
    // Left in place, the mark would become part of the first header cell, or make a quoted first
    // cell fail as a quote inside an unquoted field.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    int line = 1;
    size_t i = 0;
    const size_t n = text.size();

    while (i < n) {
        if (text[i] == '"') {
            // An unclosed quote swallows the rest of the text, so the error names the line where
            // it opened rather than the last one.
            const int openedOn = line;
            ++i;
            for (;;) {
                if (i >= n) Fail(sourceName, openedOn, "quoted field is never closed");
                char c = text[i++];
                if (c == '"') {
                    // A doubled quote stands for one quote and the field goes on, while a single
                    // one ends it: "a ""b""" in its outer quotes reads as a "b".
                    if (i < n && text[i] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // The line break belongs to the field, but still counts for the line numbers in
                // later errors.
                if (c == '\n') ++line;
                field += c;
            }
            if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                Fail(sourceName, line, "text after the closing quote of a field");
        } else {
            while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                if (text[i] == '"') Fail(sourceName, line, "quote inside an unquoted field");
                field += text[i++];
            }
        }

        // Runs for empty fields too, so a,,b gives three fields and an empty line gives a record
        // with one empty field.
        record.push_back(std::move(field));
        field.clear();
        if (i >= n) break;
        char separator = text[i++];
        if (separator == ',') {
            if (i == n) record.emplace_back();  // a trailing comma ends on one more empty field
            continue;
        }
        if (separator == '\r') {
            if (i < n && text[i] == '\n') ++i;
            else Fail(sourceName, line, "carriage return without a line feed");
        }
        ++line;
        records.push_back(std::move(record));
        record.clear();
    }
    // Holds the last record when the text does not end in a line break; after a final break it is
    // empty and no extra record appears.
    if (!record.empty()) records.push_back(std::move(record));
    return records;
}

StringTable StringTable::Parse(std::string_view csvText, std::string_view sourceName) {
    auto records = ParseCsv(csvText, sourceName);
    if (records.empty()) throw std::runtime_error(Format("{0}: no header row", sourceName));

    StringTable table;
    const auto& header = records.front();
    // Column 0 holds the keys, and its heading is not checked.
    for (size_t column = 1; column < header.size(); ++column) {
        const std::string& code = header[column];
        if (code.empty()) Fail(sourceName, 1, Format("column {0} has no locale code", column + 1));
        if (std::ranges::find(table.localeCodes, code) != table.localeCodes.end())
            Fail(sourceName, 1, Format("locale code \"{0}\" appears twice", code));
        table.localeCodes.push_back(code);
    }
    if (table.localeCodes.empty()) Fail(sourceName, 1, "the header names no locale");

    // Records do not map to lines once quoted fields hold newlines, so errors name the key.
    for (size_t r = 1; r < records.size(); ++r) {
        auto& row = records[r];
        // A record has at least one field, so front() below is valid. A line of nothing but commas
        // counts as blank as well.
        bool blank = std::ranges::all_of(row, [](const std::string& cell) { return cell.empty(); });
        if (blank) continue;
        const std::string& key = row.front();
        if (key.empty()) throw std::runtime_error(Format("{0}: row {1} has texts but no key", sourceName, r + 1));
        if (row.size() > header.size())
            throw std::runtime_error(Format("{0}: row of key \"{1}\" has {2} cells, the header {3}", sourceName, key,
                                            row.size(), header.size()));
        if (table.texts.contains(key))
            throw std::runtime_error(Format("{0}: key \"{1}\" appears twice", sourceName, key));
        // Sized by the header rather than the row: with three locales, a row holding a key and one
        // text gets two empty texts. Find relies on this when it indexes by the column of a
        // locale.
        std::vector<std::string> cells(table.localeCodes.size());
        // Starts at 1, which also leaves row[0] unmoved: key still refers to it and is used below.
        for (size_t column = 1; column < row.size(); ++column) cells[column - 1] = std::move(row[column]);
        table.keys.push_back(key);
        table.texts.emplace(key, std::move(cells));
    }
    return table;
}

StringTable StringTable::Load(const std::filesystem::path& csvFile) {
    // Binary mode leaves line ends as they are in the file; ParseCsv handles both kinds itself.
    std::ifstream in(csvFile, std::ios::binary);
    if (!in) throw std::runtime_error(Format("cannot open string table {0}", csvFile.string()));
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file is not a read error here; it reaches Parse, which reports the lacking header
    // row.
    if (in.bad()) throw std::runtime_error(Format("cannot read string table {0}", csvFile.string()));
    return Parse(content.str(), csvFile.string());
}

const std::string* StringTable::Find(std::string_view key, std::string_view localeCode) const {
    auto row = texts.find(std::string(key));
    if (row == texts.end()) return nullptr;
    auto column = std::ranges::find(localeCodes, localeCode);
    if (column == localeCodes.end()) return nullptr;
    const std::string& text = row->second[static_cast<size_t>(column - localeCodes.begin())];
    // The pointer leads into the table and is valid just as long as the table lives and is not
    // replaced, so callers should copy the text.
    return text.empty() ? nullptr : &text;
}

}  // namespace engine
