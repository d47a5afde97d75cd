#pragma once

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// A slider over the share of hidden cells of one difficulty, for the boards generated afterwards
// in this run; nothing is saved.
class DebugPercentController : public engine::Component {
public:
    Difficulty difficulty = Difficulty::Easy;
    engine::Handle<engine::Text> percentLabel;
    engine::Handle<engine::Slider> slider;

    void OnChange();

protected:
    void Start() override;

private:
    void ShowValue();
};
