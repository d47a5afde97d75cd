/*
 * Links a slider to one difficulty's percentage: the setting fills the slider at the start, and
 * later changes go from the slider to the setting and the label.
 */
#include "devtools/DebugPercentController.h"

#include "core/GameStateController.h"
#include "engine/Format.h"

void DebugPercentController::Start() {
    const DifficultySettings* settings = GameStateController::Instance().GetDifficultySettings(difficulty);
    // Set without notifying, so that filling in the stored value does not count as a change by the
    // user.
    if (engine::Slider* bar = slider.Get(); bar && settings) bar->SetValueWithoutNotify(static_cast<float>(settings->percentToHide));
    ShowValue();
}

void DebugPercentController::OnChange() {
    engine::Slider* bar = slider.Get();
    DifficultySettings* settings = GameStateController::Instance().GetDifficultySettings(difficulty);
    // The cast drops the fraction: 42.8 is stored, and shown, as 42.
    if (bar && settings) settings->percentToHide = static_cast<int>(bar->value());
    ShowValue();
}

void DebugPercentController::ShowValue() {
    if (engine::Slider* bar = slider.Get(); bar && percentLabel.Get())
        percentLabel.Get()->text = engine::Format("{0}%", static_cast<int>(bar->value()));
}
