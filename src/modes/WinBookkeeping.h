#pragma once

#include <functional>
#include <memory>

#include "core/GameEnums.h"
#include "core/PlayerData.h"

// What the end of a game writes into the save record, by the game type: the statistics of a casual
// or developer win, the endless stage, score and best, the day of a daily win, and the end-of-game
// coins. The sums stop at the largest int, whatever a save file holds.
class WinBookkeeping {
public:
    static constexpr int winCoins = 10;
    static constexpr int claimedCoins = 20;
    // The points of a cleared endless stage, drawn from the global generator: 110 to 130.
    static constexpr int stagePointsMin = 110;
    static constexpr int stagePointsMaxExclusive = 131;

    struct Win {
        GameType gameType = GameType::None;
        EndScreenType endScreenType = EndScreenType::Default;
        Difficulty difficulty = Difficulty::Easy;  // whose statistics a casual win counts in
        int time = 0;                              // whole seconds on the game clock
        int dailyDay = 0;                          // day of month of the daily board
    };
    struct Outcome {
        bool isCoinsGiven = false;
        // The endless best was reached (an equal score too) and is to be posted.
        bool isPostEndlessScore = false;
    };
    // Draws an int from [minInclusive, maxExclusive).
    using Draw = std::function<int(int minInclusive, int maxExclusive)>;

    // Books one ended game on the live record and the save record; the caller saves.
    static Outcome Book(PlayerData& data, std::shared_ptr<PlayerData::CurrentGame>& live, const Win& win, const Draw& draw);
    // Coins + amount, at most the largest int.
    static void AddCoins(PlayerData& data, int amount);
    static int CappedSum(int a, int b);

private:
    static void EndCasualGame(PlayerData& data, PlayerData::CurrentGame& live);
    static void UpdateStatistics(PlayerData& data, const Win& win);
    static bool BookEndless(PlayerData& data, std::shared_ptr<PlayerData::CurrentGame>& live, const Win& win, const Draw& draw);
    static void BookDaily(PlayerData& data, int day);
};
