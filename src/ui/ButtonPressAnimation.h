#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TweenEase.h"
#include "engine/ui/EventSystem.h"

// Press feedback of a button: the panel shrinks (or grows) to the press scale while the finger is
// down and returns to rest when it lifts, each move taking the share of its time still to go.
class ButtonPressAnimation : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Handle<engine::GameObject> panel;
    // Must differ from the rest scale 1.
    float pointerDownScale = 0.95f;
    float pointerDownTime = 0.1f;
    engine::Ease pointerDownEase = engine::Ease::OutQuad;
    float pointerUpScale = 1;
    float pointerUpTime = 0.1f;
    engine::Ease pointerUpEase = engine::Ease::OutQuad;

    void PointerDown();
    void PointerUp();
    void OnPointerDown(engine::PointerEventData*) override { PointerDown(); }
    void OnPointerUp(engine::PointerEventData*) override { PointerUp(); }

    // The share of the way from rest to the press scale that a scale s has come, within 0..1 so
    // that an ease overshooting either end never gives a negative time.
    static float PressedShare(float scale, float pointerDownScale);

protected:
    void Awake() override;
};
