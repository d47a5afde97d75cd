/*
 * Defines the shared enumerations and converts their values to and from names and stored numbers.
 * Each EnumNames specialization lists an enumeration's names by value; the GameEnum concept admits
 * only types with such a list, and the helpers below take their bounds from its length. A new
 * member goes at the end, with its name added to the list in the same place; without the name it
 * counts as out of range.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

// The game's shared enumerations. Their integer values are stored in the save file and their
// member names are its dictionary keys, so neither may change.

enum class GameType { None = 0, NewGame = 1, Continue = 2, Daily = 3, DEV = 4, NewEndless = 5, Endless = 6, Quiz = 7 };
// DifficultyKey in DifficultySettings.cpp keeps a second list in this order, with other words for
// two of the members.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Insane = 3 };
enum class Currency { Coins = 0, Hints = 1 };
enum class ColorThemeName { Light = 0, Dark = 1 };
enum class ColorThemeEnum { Accent = 0, AccentInactive = 1, Background = 2, BackgroundPanels = 3, Font = 4, FontDescription = 5, Custom = 6 };
enum class NotificationPermissionGranted { Unknown = 0, Granted = 1, AskLater = 2, DontAsk = 3 };
enum class EndScreenType { Default = 0, StageClear = 1, EndlessEnd = 2 };
enum class CellSoundType { Silent = 0, Default = 1, Swap = 2 };
enum class AchievementType { GamesWon = 0, OverallGames = 1, DaysInRow = 2 };
enum class LeaderboardTable { Endless = 0, Quiz = 1 };
enum class LeaderboardType { World = 0, Country = 1 };

// Member names by value; every enumeration above runs from 0 without gaps.
template <class E>
struct EnumNames;

// The position is the value: NewEndless is 5 and its name stands at index 5. Nothing checks the
// order at compile time.
template <> struct EnumNames<GameType> {
    static constexpr std::string_view names[] = {"None", "NewGame", "Continue", "Daily", "DEV", "NewEndless", "Endless", "Quiz"};
};
template <> struct EnumNames<Difficulty> {
    static constexpr std::string_view names[] = {"Easy", "Normal", "Hard", "Insane"};
};
template <> struct EnumNames<Currency> {
    static constexpr std::string_view names[] = {"Coins", "Hints"};
};
template <> struct EnumNames<ColorThemeName> {
    static constexpr std::string_view names[] = {"Light", "Dark"};
};
template <> struct EnumNames<ColorThemeEnum> {
    static constexpr std::string_view names[] = {"Accent", "AccentInactive", "Background", "BackgroundPanels", "Font", "FontDescription", "Custom"};
};
template <> struct EnumNames<NotificationPermissionGranted> {
    static constexpr std::string_view names[] = {"Unknown", "Granted", "AskLater", "DontAsk"};
};
template <> struct EnumNames<EndScreenType> {
    static constexpr std::string_view names[] = {"Default", "StageClear", "EndlessEnd"};
};
template <> struct EnumNames<CellSoundType> {
    static constexpr std::string_view names[] = {"Silent", "Default", "Swap"};
};
template <> struct EnumNames<AchievementType> {
    static constexpr std::string_view names[] = {"GamesWon", "OverallGames", "DaysInRow"};
};
template <> struct EnumNames<LeaderboardTable> {
    static constexpr std::string_view names[] = {"Endless", "Quiz"};
};
template <> struct EnumNames<LeaderboardType> {
    static constexpr std::string_view names[] = {"World", "Country"};
};

// Without a specialization, EnumNames<E> is incomplete and the concept is false, so a wrong type
// is turned down at the call.
template <class E>
concept GameEnum = requires { EnumNames<E>::names; };

template <GameEnum E>
constexpr int EnumCount() { return static_cast<int>(std::size(EnumNames<E>::names)); }

// The member's name, or "" for a value that names no member.
template <GameEnum E>
constexpr std::string_view EnumName(E value) {
    // A cast can produce a value outside the list, such as 8 for GameType. It gets a default view,
    // whose data() is null, so test empty() before using it as a C string.
    const auto index = static_cast<int64_t>(value);
    return index >= 0 && index < EnumCount<E>() ? EnumNames<E>::names[index] : std::string_view();
}

// The match is exact, including case: "Hard" gives Hard and "hard" gives nothing.
template <GameEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; i < EnumCount<E>(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <GameEnum E>
constexpr std::optional<E> EnumFromValue(int64_t value) {
    // The range is tested on the full 64-bit value before the cast; 4294967296 narrowed to 32 bits
    // first would pass as 0.
    if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}
