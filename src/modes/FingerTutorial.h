#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TweenEase.h"
#include "engine/ui/Graphic.h"

// A finger that bobs over the element the player is to tap. Its alpha is lowered, never set, so a
// finger shown for the first time fades in from -1 and stays unseen for the first half of it.
class FingerTutorial : public engine::Component {
public:
    static constexpr float kRestX = 6.6f;

    engine::Handle<engine::Image> fingerImage;
    engine::Handle<engine::GameObject> fingerTransform;
    float moveYDefault = -35;
    float moveY = 0;
    float moveYDuration = 0.6f;
    engine::Ease moveYEase = engine::Ease::InOutSine;
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;

    void Show();
    void Hide();
    void Reset();

protected:
    void Awake() override;

private:
    void LowerAlpha();
};
