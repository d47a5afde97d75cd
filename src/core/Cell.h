#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "engine/Math.h"

// The style template of a board cell in one state; the board's cell views apply it.
struct Cell {
    enum class State { Predefined = 0, NeedToGuess = 1, GuessedWrong = 2, GuessedRight = 3, Invisible = 4, GuessNumber = 5 };

    State state = State::Predefined;
    engine::Color color;
    engine::Color fontColor;
    bool isLocked = false;
    // The style guide's outline and the softer label of operators and "=".
    float outlineWidth = 0;
    engine::Color outlineColor{0, 0, 0, 0};
    engine::Color operatorFontColor;
};

template <> struct EnumNames<Cell::State> {
    static constexpr std::string_view names[] = {"Predefined", "NeedToGuess", "GuessedWrong", "GuessedRight", "Invisible", "GuessNumber"};
};
