/*
 * Leads the player through three selections in a fixed order. Each step is a coroutine that waits,
 * then makes one receiver touchable and shows its description and finger; the matching Select
 * method closes that step and starts the next coroutine. After the third selection, Completion
 * polls until the tile has a locked GUID and then opens the how-to-play panel. The isPartComplete
 * flags let each Select method take effect only once.
 */
#include "modes/TutorialController.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTweens.h"

namespace {
void SetTouchable(const engine::Handle<engine::CanvasGroup>& receiver, bool touchable) {
    if (engine::CanvasGroup* group = receiver.Get()) group->blocksRaycasts = touchable;
}

void ShowFinger(const engine::Handle<FingerTutorial>& finger) {
    if (FingerTutorial* f = finger.Get()) f->Show();
}

void HideFinger(const engine::Handle<FingerTutorial>& finger) {
    if (FingerTutorial* f = finger.Get()) f->Hide();
}

}  // namespace

void TutorialController::Start() {
    // The receivers start closed so that they take no touches before their step's delay has
    // passed.
    for (auto* receiver : {&cell1, &guessCell1, &guessCell2}) SetTouchable(*receiver, false);
    // An alpha of 1 becomes 0, which hides the text but leaves it enabled for the later fade.
    for (auto& description : descriptions)
        if (engine::Text* text = description.Get()) text->color.a -= 1;
    for (auto& step : steps)
        if (engine::Text* text = step.Get()) text->SetEnabled(false);
    StartCoroutine(StepOne());
}

void TutorialController::Update() {
    // The developer's shortcut for the first finger.
    if (engine::EventSystem::GetKeyDown(engine::KeyCode::UpArrow)) ShowFinger(finger00);
    if (engine::EventSystem::GetKeyDown(engine::KeyCode::DownArrow)) HideFinger(finger00);
}

void TutorialController::FadeDescription(size_t index, float alpha) {
    if (index >= descriptions.size()) return;
    if (engine::Text* text = descriptions[index].Get()) engine::UiTweens::Fade(*text, alpha, kFadeDuration);
}

void TutorialController::EnableStep(size_t index, bool enabled) {
    if (index >= steps.size()) return;
    if (engine::Text* text = steps[index].Get()) text->SetEnabled(enabled);
}

engine::Task TutorialController::StepOne() {
    EnableStep(0, true);
    co_await engine::WaitForSeconds{kStepDelay};
    SetTouchable(cell1, true);
    FadeDescription(0, 1);
    ShowFinger(finger00);
}

void TutorialController::SelectCell() {
    // A repeated call would start StepTwo again, so the flag is checked and set before anything
    // else.
    if (isPartComplete00) return;
    isPartComplete00 = true;
    SetTouchable(cell1, false);
    FadeDescription(0, 0);
    HideFinger(finger00);
    StartCoroutine(StepTwo());
}

engine::Task TutorialController::StepTwo() {
    EnableStep(0, false);
    EnableStep(1, true);
    co_await engine::WaitForSeconds{kStepDelay};
    SetTouchable(guessCell1, true);
    FadeDescription(1, 1);
    ShowFinger(finger01);
}

void TutorialController::SelectGuessCell1() {
    if (isPartComplete01) return;
    isPartComplete01 = true;
    SetTouchable(guessCell1, false);
    FadeDescription(1, 0);
    EnableStep(1, false);
    EnableStep(2, true);
    HideFinger(finger01);
    StartCoroutine(StepThree());
}

engine::Task TutorialController::StepThree() {
    co_await engine::WaitForSeconds{kStepDelay};
    SetTouchable(guessCell2, true);
    FadeDescription(2, 1);
    ShowFinger(finger02);
}

void TutorialController::SelectGuessCell2() {
    if (isPartComplete02) return;
    isPartComplete02 = true;
    // Unlike in the earlier steps, the receiver stays touchable here, since Completion still has
    // to wait for the tile to be placed and closes it only then.
    HideFinger(finger02);
    StartCoroutine(Completion());
}

engine::Task TutorialController::Completion() {
    // A missing tile counts as not placed, so the loop below keeps waiting instead of finishing.
    auto placed = [this] {
        CellInteraction* tile = cellCheck.Get();
        return tile && !tile->selectedLockedGUID.empty();
    };
    while (!placed()) co_await engine::WaitForSeconds{kCheckInterval};
    SetTouchable(guessCell2, false);
    co_await engine::WaitForSeconds{kPanelDelay};
    SetActive(howToPlayPanel, true);
}

void TutorialController::ShowCongratulationsScreen() {
    engine::GameObject* window = completionWindow.Get();
    engine::CanvasGroup* group = window ? window->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    // Alpha goes to 0 before the window is activated; otherwise the window could appear at full
    // strength before the fade begins.
    group->alpha = 0;
    window->SetActive(true);
    // The callback gets its own copy of the handle, so it does not need this controller when the
    // fade ends.
    engine::Handle<engine::GameObject> panel = howToPlayPanel;
    engine::UiTweens::Fade(*group, 1, kFadeDuration).OnComplete([panel] { SetActive(panel, true); });
}
