/*
 * Sorts game types into groups by plain comparison, with no state of its own. The casual group is
 * the base for colouring, statistics and the end of a saved game, so a type added to IsCasual
 * changes all of those answers at once.
 */
#include "core/GameTypeRules.h"

bool GameTypeRules::IsCasual(GameType gameType) {
    return gameType == GameType::None || gameType == GameType::NewGame || gameType == GameType::Continue ||
           gameType == GameType::DEV;
}

bool GameTypeRules::IsEndless(GameType gameType) { return gameType == GameType::NewEndless || gameType == GameType::Endless; }

// Lists the exceptions, so a new game type counts as saved until it is named here; IsCasual and
// IsEndless work the other way round.
bool GameTypeRules::IsSaved(GameType gameType) {
    return gameType != GameType::Daily && gameType != GameType::DEV && gameType != GameType::Quiz;
}

// A daily game on Normal is coloured and one on Insane is not; endless and quiz games are
// uncoloured at every difficulty.
bool GameTypeRules::IsColoured(GameType gameType, Difficulty difficulty) {
    return (IsCasual(gameType) || gameType == GameType::Daily) && difficulty != Difficulty::Insane;
}

bool GameTypeRules::WinEndsSavedCasualGame(GameType gameType) { return IsCasual(gameType); }

bool GameTypeRules::IsCountedInStatistics(GameType gameType) { return IsCasual(gameType); }

bool GameTypeRules::OffersLayoutChange(GameType gameType) { return !IsEndless(gameType) && gameType != GameType::Quiz; }
