#pragma once

#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "core/Cell.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

// A demo cell of the tutorial: an ordinary board cell given its position and state by the scene
// instead of by the board generator.
class OnboardingCell : public engine::Component {
public:
    engine::Handle<CellController> cellController;
    Cell::State cellState = Cell::State::Predefined;
    engine::Vector2 position;

protected:
    void Awake() override;
};

// A demo tile of the tutorial: an ordinary tray tile, with tap and drag, made one on its first frame.
class OnboardingCellInteraction : public engine::Component {
public:
    engine::Handle<engine::Canvas> mainCanvas;
    engine::Handle<CellInteraction> cellInteraction;

protected:
    void Start() override;
};
