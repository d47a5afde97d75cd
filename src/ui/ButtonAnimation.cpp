#include "ui/ButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr int kStartFrames = 5;
constexpr double kPulseAt = 1.8;  // in halves of the bounce
constexpr double kSweepAt = 0.8;  // in halves of the pulse, after the bounce's first half
constexpr double kRest = 1.5;
}  // namespace

void ButtonAnimation::Start() { StartCoroutine(Animate()); }

engine::Task ButtonAnimation::Animate() {
    for (int i = 0; i < kStartFrames; ++i) co_await engine::WaitForNextFrame{};
    for (const WeaponInstance& instance : listOfObjects) {
        Loop(instance);
        co_await engine::WaitForSeconds{objectsDelay};
    }
}

void ButtonAnimation::Loop(const WeaponInstance& instance) const {
    engine::RectTransform* item = instance.item.Get();
    if (!item) return;
    engine::TweenSequence sequence = engine::Tweens::Sequence();
    sequence.Insert(0, engine::UiTweens::AnchorPosY(*item, item->anchoredPosition().y + moveYValue, moveYDuration)
                           .SetEase(moveYEase)
                           .SetLoops(2, engine::LoopType::Yoyo));
    sequence.Insert(kPulseAt * moveYDuration, engine::Tweens::Scale(item->transform(), scaleValue, scaleDuration)
                                                  .SetEase(scaleEase)
                                                  .SetLoops(2, engine::LoopType::Yoyo));
    // The sweep is started by the loop but runs on its own: it holds the strip by handle and its
    // settings by value, never the component, which may be gone by then.
    sequence.InsertCallback(moveYDuration + kSweepAt * scaleDuration,
                            [flash = instance.flash, from = flashFromX, to = flashToX, duration = flashDuration,
                             ease = flashEase] {
                                engine::RectTransform* strip = flash.Get();
                                if (!strip) return;
                                strip->SetAnchoredPosition({from, strip->anchoredPosition().y});
                                engine::UiTweens::AnchorPosX(*strip, to, duration).SetEase(ease);
                            });
    sequence.AppendInterval(kRest).SetLoops(-1, engine::LoopType::Restart);
}
