#pragma once

#include "core/GameEnums.h"
#include "engine/Component.h"

// A difficulty button of the difficulty choice: it starts a new casual game of its difficulty.
class StartGame : public engine::Component {
public:
    Difficulty difficultyToSet = Difficulty::Easy;

    // Button action.
    void Play();
};
