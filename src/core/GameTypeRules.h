#pragma once

#include "core/GameEnums.h"

// What every mode asks about a game type, answered in one place.
class GameTypeRules {
public:
    // A new or continued casual game, the developer's replay of one, or no game chosen.
    static bool IsCasual(GameType gameType);
    // A new endless run or its next stage, or a continued run.
    static bool IsEndless(GameType gameType);
    // The game in progress is kept in the save record; daily, developer and quiz games are never continued.
    static bool IsSaved(GameType gameType);
    // Placed tiles show right or wrong: in casual and daily games, below Insane.
    static bool IsColoured(GameType gameType, Difficulty difficulty);
    // A win marks the saved casual game ended, so that the menu offers no continue.
    static bool WinEndsSavedCasualGame(GameType gameType);
    // The pause panel offers another layout: a layout change reloads the board, which would end an
    // endless run or a quiz without a word.
    static bool OffersLayoutChange(GameType gameType);
    // The game counts in the statistics of its difficulty: as started when it is new, as won at its win.
    static bool IsCountedInStatistics(GameType gameType);
};
