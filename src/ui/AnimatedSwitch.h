#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/TweenEase.h"
#include "engine/ui/Graphic.h"

// What the two switches share: a handle sliding between two places and the callbacks of each
// state. Flipping animates; setting shows the state at once. Either way the callbacks follow.
class AnimatedSwitch : public engine::Component {
public:
    engine::Handle<engine::GameObject> handle;
    float animationTime = 0.2f;
    engine::Ease animationColorEase = engine::Ease::Default;
    engine::Ease animationMoveEase = engine::Ease::Default;
    bool isActive = false;
    // The handle's local x: x when on, y when off.
    engine::Vector2 positions{-13, 13};
    engine::Callbacks<> onActive;
    engine::Callbacks<> onInactive;

    // The switch's button action.
    void Toggle();
    void SetToggle(bool value);

protected:
    // Colours the switch for isActive, over `duration` (0: at once), stopping any colour change
    // still running.
    virtual void Colour(float duration) = 0;

private:
    void Show(float duration);
};

namespace SwitchColours {
// Puts the colour on the graphic, at once or by a tween over `duration`, after stopping the colour
// change still running on it, so the last state asked for is the one that stays.
void Apply(engine::Graphic* graphic, engine::Color color, float duration, engine::Ease ease);
}  // namespace SwitchColours

// The plain switch: a track and a handle in colours of their own, whatever the theme.
class ToggleController : public AnimatedSwitch {
public:
    engine::Handle<engine::Image> handleImage;
    engine::Handle<engine::Image> toggleImage;
    engine::Color toggleActive;
    engine::Color toggleInactive;
    engine::Color handleActive;
    engine::Color handleInactive;

protected:
    void Colour(float duration) override;
};
