/*
 * Links a button to the quiz: Init sets its value and shows it, SetAnswer raises that value on the
 * event bus, and pointer events fade a highlight.
 */
#include "modes/QuizAnswerButton.h"

#include "core/EventInterfaces.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"

void QuizAnswerButton::Init(int newValue) {
    value = newValue;
    if (engine::Text* text = label.Get()) text->text = std::to_string(newValue);
    ToggleHide(false);
}

void QuizAnswerButton::ToggleHide(bool isHide) {
    engine::CanvasGroup* main = canvasGroupMain.Get();
    if (!main) return;
    main->alpha = isHide ? 0 : 1;
    main->interactable = !isHide;
}

bool QuizAnswerButton::IsHidden() const {
    const engine::CanvasGroup* main = canvasGroupMain.Get();
    return main && !main->interactable;
}

void QuizAnswerButton::SetAnswer() {
    // The value is copied because handling the event can lead to a new round, which calls Init on
    // this button.
    int given = value;
    EventBusSystem::EventBus::RaiseEvent<IQuizModeHandler>([given](IQuizModeHandler& h) { h.OnSetAnswer(given); });
}

void QuizAnswerButton::PointerDown() { FadeHighlight(1); }

void QuizAnswerButton::PointerUp() { FadeHighlight(0); }

// The same speed from wherever the highlight stands.
void QuizAnswerButton::FadeHighlight(float alpha) {
    engine::CanvasGroup* highlight = canvasGroup.Get();
    if (!highlight) return;
    engine::Tweens::Kill(engine::Handle<engine::Object>(highlight));
    // At the default speed, going from 0.4 to 1 is a distance of 0.6 and takes 0.15 * 0.6 = 0.09
    // seconds.
    float distance = alpha > highlight->alpha ? alpha - highlight->alpha : highlight->alpha - alpha;
    engine::UiTweens::Fade(*highlight, alpha, canvasGroupSpeed * distance);
}
