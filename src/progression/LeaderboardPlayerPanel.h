#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// One row of the leaderboard: a medal for the first places, else the rank; the flag, the name and
// the score.
class LeaderboardPlayerPanel : public engine::Component {
public:
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> score;
    engine::Handle<engine::Text> place;
    engine::Handle<engine::Image> placeImage;
    engine::Handle<engine::Image> region;
    // One medal sprite per place shown with a medal, the first place first.
    std::vector<std::string> placeSprites;

    // `_place` is the row's index from 0; `_region` the flag's sprite id.
    void Init(const std::string& _name, int _score, int _place, const std::string& _region);
};
