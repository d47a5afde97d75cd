/*
 * OnStart must run before OnSceneLoaded, or the items are already visible when their fade begins.
 */
#include "ui/ShopController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"

void ShopController::OnStart() {
    for (const auto& item : allItems)
        if (engine::CanvasGroup* group = item.Get()) group->alpha = 0;
}

void ShopController::OnSceneLoaded() { StartCoroutine(Enter()); }

engine::Task ShopController::Enter() {
    // The coroutine walks its own copy, so changes to allItems during the waits cannot upset the
    // loop.
    const std::vector<engine::Handle<engine::CanvasGroup>> entering = allItems;
    for (const auto& item : entering) {
        if (engine::CanvasGroup* group = item.Get()) {
            engine::UiTweens::Fade(*group, 1, fadeDuration);
            // Two yoyo loops grow the item and bring it back, 0.3 s in all by default.
            engine::Tweens::Scale(group->transform(), scaleValue, scaleDuration).SetLoops(2, engine::LoopType::Yoyo);
        }
        co_await engine::WaitForSecondsRealtime{delay};
    }
}
