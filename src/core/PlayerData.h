#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/CurrentGame.h"
#include "core/GameEnums.h"
#include "engine/DateTime.h"
#include "engine/OrderedDictionary.h"

// A date-time as the save file holds it: {"dateTime": ISO 8601 text}; the minimum date when new.
struct SerializableDateTime {
    engine::DateTime dateTime = engine::DateTime::MinValue();

    SerializableDateTime() = default;
    SerializableDateTime(engine::DateTime value) : dateTime(value) {}
    // Read from a text: the instant, and the wall clock the text spelled where it was written.
    SerializableDateTime(engine::DateTime value, engine::DateTime asWritten) : dateTime(value), written(asWritten) {}
    operator engine::DateTime() const { return dateTime; }
    // The date and time as they read where the value was saved (a day saved in Tokyo is still that
    // day after a flight west); `dateTime` itself for a value not read from a text.
    engine::DateTime AsWritten() const { return written.value_or(dateTime); }
    bool operator==(const SerializableDateTime& other) const {
        return dateTime == other.dateTime && dateTime.Kind() == other.dateTime.Kind();
    }

private:
    std::optional<engine::DateTime> written;
};

// The whole persistent state of the game. Member order is the order of the save file.
class PlayerData {
public:
    using StringStringDictionary = engine::OrderedDictionary<Currency, int>;
    using DateTimePerReward = engine::OrderedDictionary<Currency, SerializableDateTime>;
    using AchievementDictionary = engine::OrderedDictionary<std::string, SerializableDateTime>;

    using PlacedCells = ::PlacedCells;
    using CurrentGame = ::CurrentGame;

    struct Statistics {
        int gamesStarted = 0;
        int gamesWon = 0;
        bool isBestTimeSet = false;
        int bestTime = 0;
        int totalTime = 0;
        bool operator==(const Statistics&) const = default;
    };

    struct MonthDailyGames {
        int year = 0;
        int month = 0;
        bool isEarned = false;
        std::vector<int> completedDailys;
        bool operator==(const MonthDailyGames&) const = default;
    };

    struct Trophies {
        int year;
        int month;
        Trophies(int _year, int _month) : year(_year), month(_month) {}
        bool operator==(const Trophies&) const = default;
    };

    struct AchievementProgress {
        int currentValue = 0;
        bool operator==(const AchievementProgress&) const = default;
    };

    StringStringDictionary currency{{Currency::Coins, 0}, {Currency::Hints, 0}};
    std::optional<std::string> language;
    std::optional<std::string> region;
    std::optional<std::string> playerName;
    NotificationPermissionGranted notificationPermission = NotificationPermissionGranted::Unknown;
    bool isPlayerNameGenerated = true;
    bool isShowOnboarding = true;
    bool isFirstGame = false;
    bool isSound = true;
    bool isTimer = true;
    bool isLargeFont = false;
    bool isSlashDivisionSign = false;
    bool isHaptic = true;
    bool isFlash = true;
    bool isPlayerRatedGood = false;
    bool isFirstLaunchMetrics = true;
    int endlessMaxScore = 0;
    int quizMaxScore = 0;
    // Shared: the game being played is this very object while it is continued.
    std::shared_ptr<CurrentGame> currentGame;
    std::shared_ptr<CurrentGame> currentEndlessGame;
    std::optional<SerializableDateTime> lastLoginDate;
    std::optional<SerializableDateTime> nextFreeSpinTime;
    std::optional<SerializableDateTime> nextAdSpinTime;
    DateTimePerReward currencyAdRewardTimer{{Currency::Coins, {}}, {Currency::Hints, {}}};
    engine::OrderedDictionary<Difficulty, Statistics> allStatistics{
        {Difficulty::Easy, {}}, {Difficulty::Normal, {}}, {Difficulty::Hard, {}}, {Difficulty::Insane, {}}};
    MonthDailyGames monthDailyGames;
    std::vector<Trophies> allTrophies;
    AchievementDictionary achievements;
    engine::OrderedDictionary<AchievementType, AchievementProgress> achievementsProgress;

    nlohmann::ordered_json ToJson() const;
    // The save file's compact text of this record.
    std::string ToJsonText() const;
    // Reads a record from a JSON object, member by member over a default record: a member whose
    // value its type cannot hold keeps its default (a dictionary entry too), a dictionary key that
    // names no member and a list item that cannot be read are left out, unknown members are ignored.
    static PlayerData FromJson(const nlohmann::ordered_json& json);
};
