#include "modes/WinBookkeeping.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/GameTypeRules.h"
#include "engine/Log.h"

int WinBookkeeping::CappedSum(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT_MIN, INT_MAX));
}

void WinBookkeeping::AddCoins(PlayerData& data, int amount) {
    int& coins = data.currency[Currency::Coins];
    coins = CappedSum(coins, amount);
}

WinBookkeeping::Outcome WinBookkeeping::Book(PlayerData& data, std::shared_ptr<PlayerData::CurrentGame>& live,
                                             const Win& win, const Draw& draw) {
    Outcome outcome;
    if (GameTypeRules::WinEndsSavedCasualGame(win.gameType)) EndCasualGame(data, *live);
    if (GameTypeRules::IsCountedInStatistics(win.gameType)) UpdateStatistics(data, win);
    if (GameTypeRules::IsEndless(win.gameType)) outcome.isPostEndlessScore = BookEndless(data, live, win, draw);
    if (win.gameType == GameType::Daily) BookDaily(data, win.dailyDay);
    // A quiz has no branch: it has booked its best score itself before it ended.

    if (win.endScreenType != EndScreenType::EndlessEnd) {
        AddCoins(data, winCoins);
        outcome.isCoinsGiven = true;
    }
    return outcome;
}

void WinBookkeeping::EndCasualGame(PlayerData& data, PlayerData::CurrentGame& live) {
    if (!data.currentGame) data.currentGame = std::make_shared<PlayerData::CurrentGame>();
    // After a continue, or any save of this game, the two are one record.
    data.currentGame->isGameEnded = true;
    live.isGameEnded = true;
}

void WinBookkeeping::UpdateStatistics(PlayerData& data, const Win& win) {
    PlayerData::Statistics& statistics = data.allStatistics[win.difficulty];
    statistics.gamesWon = CappedSum(statistics.gamesWon, 1);
    statistics.totalTime = CappedSum(statistics.totalTime, win.time);
    if (!statistics.isBestTimeSet || win.time < statistics.bestTime) {
        statistics.bestTime = win.time;
        statistics.isBestTimeSet = true;
    }
}

bool WinBookkeeping::BookEndless(PlayerData& data, std::shared_ptr<PlayerData::CurrentGame>& live, const Win& win,
                                 const Draw& draw) {
    if (win.endScreenType == EndScreenType::EndlessEnd) {
        live->isGameEnded = true;
    } else {
        live->stage(CappedSum(live->stage(), 1));
        live->score = CappedSum(live->score, draw(stagePointsMin, stagePointsMaxExclusive));
        live->isNextStage = true;
    }
    // The post reads the stored best, so the store comes first; an equal score is posted again.
    bool isBestReached = live->score >= data.endlessMaxScore;
    if (isBestReached) data.endlessMaxScore = live->score;
    // The next stage and a continued run play on this very record.
    data.currentEndlessGame = live;
    return isBestReached;
}

void WinBookkeeping::BookDaily(PlayerData& data, int day) {
    std::vector<int>& completed = data.monthDailyGames.completedDailys;
    // A day is listed once, however often it is won.
    if (std::find(completed.begin(), completed.end(), day) != completed.end()) {
        engine::Debug::LogFormat("[Daily] Day {0} win. Already in the completed list of {1} entries", day, completed.size());
        return;
    }
    completed.push_back(day);
    engine::Debug::LogFormat("[Daily] Day {0} win. Added to completed list. Now contains {1} entries", day, completed.size());
}
