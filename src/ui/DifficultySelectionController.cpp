/*
 * Plays the staggered entrance of the buttons in two steps. OnSceneStart makes them transparent
 * and moves them down by half the drop; OnSceneLoaded starts the coroutine that fades them in over
 * the other half. The first step has to run before the second, or a button ends 20 units too high.
 */
#include "ui/DifficultySelectionController.h"

#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr float kDrop = DifficultySelectionController::kEntranceDrop / 2;
constexpr float kPulse = 1.06f;

engine::Vector3 Lowered(engine::Transform& transform) { return transform.position() - engine::Vector3{0, kDrop, 0}; }
}  // namespace

void DifficultySelectionController::OnSceneStart() {
    for (const SelectionButton& button : buttons) {
        if (engine::CanvasGroup* group = button.canvasGroup.Get()) group->alpha = 0;
        if (engine::GameObject* object = button.transform.Get()) object->transform().SetPosition(Lowered(object->transform()));
    }
}

void DifficultySelectionController::OnSceneLoaded() { StartCoroutine(Enter()); }

engine::Task DifficultySelectionController::Enter() {
    // Copied: the scene's wiring may change while the entrance runs, and the buttons are held by
    // handle, so a button closed mid-entrance is passed over.
    const std::vector<SelectionButton> entering = buttons;
    for (const SelectionButton& button : entering) {
        if (engine::CanvasGroup* group = button.canvasGroup.Get()) engine::UiTweens::Fade(*group, 1, duration);
        if (engine::GameObject* object = button.transform.Get()) {
            engine::Transform& t = object->transform();
            // Lowered reads the position at this moment, already 20 down, so the target is 40
            // below the built place.
            engine::Tweens::Move(t, Lowered(t), duration);
            // Two yoyo loops of half the duration go up to 1.06 and back, ending with the fade.
            engine::Tweens::Scale(t, kPulse, 0.5 * duration).SetLoops(2, engine::LoopType::Yoyo);
        }
        co_await engine::WaitForSecondsRealtime{durationOffset};
    }
}
