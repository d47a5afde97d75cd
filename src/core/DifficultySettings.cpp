/*
 * Loads the difficulty table from JSON and converts difficulties to and from text.
 * LoadDifficulties reads the file and hands the parsed root to DifficultiesFromJson, which builds
 * one entry at a time and then checks the list as a whole. A list that is returned holds each
 * difficulty exactly once, in file order, so look entries up by difficulty and not by position.
 */
#include "core/DifficultySettings.h"

#include <iterator>
#include <stdexcept>

#include "core/DataError.h"
#include "engine/Format.h"

const char* DifficultyName(Difficulty difficulty) {
    std::string_view name = EnumName(difficulty);
    // The view covers a whole string literal, so data() is null-terminated and can serve as a C
    // string.
    return name.empty() ? "?" : name.data();
}

const char* DifficultyKey(Difficulty difficulty) {
    // Indexed by the enumeration's value, so the order must follow Difficulty: Insane is 3 and
    // gives "Expert".
    static constexpr const char* keys[] = {"Easy", "Medium", "Hard", "Expert"};
    int index = static_cast<int>(difficulty);
    if (index < 0 || index >= static_cast<int>(std::size(keys)))
        throw std::out_of_range("No name for difficulty " + std::to_string(index));
    return keys[index];
}

std::optional<Difficulty> ParseDifficulty(const std::string& text) {
    if (std::optional<Difficulty> named = EnumFromName<Difficulty>(text)) return named;
    // The number must match its plain decimal form: "2" gives Hard, while "02" and "4" give
    // nothing.
    for (int i = 0; i < EnumCount<Difficulty>(); ++i)
        if (text == std::to_string(i)) return static_cast<Difficulty>(i);
    return std::nullopt;
}

std::vector<DifficultySettings> LoadDifficulties(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "difficulties.json";
    return DifficultiesFromJson(ReadDataFile(path), path.string());
}

std::vector<DifficultySettings> DifficultiesFromJson(const nlohmann::json& root, const std::string& file) {
    std::vector<DifficultySettings> result;
    const nlohmann::json& list = DataArray(root, "difficulties", file);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string name = engine::Format("entry {0}", i);
        DifficultySettings settings = ParseDataEntry(file, name, [&] {
            const nlohmann::json& entry = list[i];
            const nlohmann::json& kind = entry.at("difficulty");
            // A number is turned into text so that both spellings pass through the same parser.
            std::optional<Difficulty> difficulty =
                ParseDifficulty(kind.is_string() ? kind.get<std::string>() : std::to_string(kind.get<int>()));
            if (!difficulty) throw DataError(file, name, "unknown difficulty " + kind.dump());
            return DifficultySettings{*difficulty, entry.at("percentToHide").get<int>(), entry.value("valueCap", 0)};
        });
        // Both ends are allowed: 0 and 100 pass, 101 is rejected.
        if (settings.percentToHide < 0 || settings.percentToHide > 100)
            throw DataError(file, name, engine::Format("percentToHide {0} lies outside 0..100", settings.percentToHide));
        // Compares parsed values, so "Easy" and 0 count as the same difficulty.
        for (const DifficultySettings& earlier : result)
            if (earlier.difficulty == settings.difficulty)
                throw DataError(file, name, std::string("a second entry for ") + DifficultyName(settings.difficulty));
        result.push_back(settings);
    }
    // Duplicates are already ruled out, so this search for gaps completes the one-entry-each rule.
    for (int i = 0; i < EnumCount<Difficulty>(); ++i) {
        bool found = false;
        for (const DifficultySettings& s : result) found = found || s.difficulty == static_cast<Difficulty>(i);
        if (!found) throw DataError(file, "", std::string("no entry for ") + DifficultyName(static_cast<Difficulty>(i)));
    }
    return result;
}
