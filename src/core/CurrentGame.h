#pragma once

#include <vector>

#include "core/GameEnums.h"

// One tile of a saved game lying on a spot: the tile's creation order and the spot's board position.
struct PlacedCells {
    int orderID = 0;
    float x = 0;
    float y = 0;
    bool operator==(const PlacedCells&) const = default;
};

// A game as the save record keeps it, and as the game scene plays it: enough to rebuild its board
// (seeds, layout, difficulty) and its tiles, its clock, and the endless run it belongs to. The save
// record names it PlayerData::CurrentGame.
class CurrentGame {
public:
    // An endless run starts with as many hearts and never holds more.
    static constexpr int maxHearts = 3;

    int mapSeed = 0;
    int generationSeed = 0;
    int mapIndex = 0;
    int time = 0;
    int dailyRepeatCount = 0;
    Difficulty difficulty = Difficulty::Easy;
    std::vector<PlacedCells> placedCells;
    bool isGameEnded = false;
    GameType gameType = GameType::None;
    int score = 0;
    int hearts = 0;
    bool isNextStage = false;

    int stage() const { return _stage; }
    // Logs "[STAGE] old => new" on every change, the file's read included.
    void stage(int value);

    bool operator==(const CurrentGame&) const = default;

private:
    int _stage = 0;
};

// A layout index to replay after a restart.
struct CurrentMapSettings {
    int mapIndex = 0;
};
