#pragma once

#include <memory>

#include "core/CurrentGame.h"

// A kept record as a saved game leaves it: map seed 4242, generation seed 77, 40 s played, stage 3,
// score 90 and 2 hearts.
inline std::shared_ptr<CurrentGame> SavedRecord(int mapIndex, Difficulty difficulty) {
    auto game = std::make_shared<CurrentGame>();
    game->mapSeed = 4242;
    game->generationSeed = 77;
    game->mapIndex = mapIndex;
    game->difficulty = difficulty;
    game->time = 40;
    game->hearts = 2;
    game->stage(3);
    game->score = 90;
    return game;
}
