#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

// One of the quiz's four answer buttons: the value it answers, its press highlight, and its hiding
// by the hint.
class QuizAnswerButton : public engine::Component {
public:
    engine::Handle<engine::Text> label;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::CanvasGroup> canvasGroupMain;
    // Seconds of a full fade of the highlight from 0 to 1.
    float canvasGroupSpeed = 0.15f;
    int value = 0;

    // The value shown, the button shown and taking clicks.
    void Init(int newValue);
    void ToggleHide(bool isHide);
    bool IsHidden() const;
    void SetAnswer();
    void PointerDown();
    void PointerUp();

private:
    void FadeHighlight(float alpha);
};
