/*
 * Builds the text from four pieces; only the first three end in a line break, so the result has no
 * trailing one.
 */
#include "core/GameInfoText.h"

#include "engine/Format.h"

std::string GameInfoText(const PlayerData::CurrentGame& game, GameType gameType) {
    return engine::Format("Map: {0} ({1} in {2})\n", game.mapIndex, EnumName(game.difficulty), EnumName(gameType)) +
           engine::Format("Seed: {0}\n", game.mapSeed) + engine::Format("Generation Seed: {0}\n", game.generationSeed) +
           engine::Format("Repeats: {0}", game.dailyRepeatCount);
}
