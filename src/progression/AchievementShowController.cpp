#include "progression/AchievementShowController.h"

#include "core/EventBus.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"
#include "progression/AchievementsData.h"

namespace {

using engine::Transform;
using engine::Tweens;

// The tweens of one value of a transform, the object as their target.
engine::TweenHandle LocalY(Transform& transform, float y, double duration) {
    Transform* t = &transform;
    return Tweens::To(
        &transform.gameObject(), [t] { return t->localPosition().y; },
        [t](float value) {
            engine::Vector3 p = t->localPosition();
            p.y = value;
            t->SetLocalPosition(p);
        },
        y, duration);
}

engine::TweenHandle WorldX(Transform& transform, float x, double duration) {
    Transform* t = &transform;
    return Tweens::To(
        &transform.gameObject(), [t] { return t->position().x; },
        [t](float value) {
            engine::Vector3 p = t->position();
            p.x = value;
            t->SetPosition(p);
        },
        x, duration);
}

engine::TweenHandle LocalRotation(Transform& transform, float degrees, double duration) {
    Transform* t = &transform;
    return Tweens::To(&transform.gameObject(), [t] { return t->localRotation(); }, [t](float value) { t->SetLocalRotation(value); },
                      degrees, duration);
}

}  // namespace

void AchievementShowController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void AchievementShowController::Start() {
    EventBusSystem::EventBus::RaiseEvent<IAchievementHandler>([](IAchievementHandler& h) { h.OnShown(); });
}

void AchievementShowController::OnDestroy() {
    EventBusSystem::EventBus::RaiseEvent<IAchievementHandler>([](IAchievementHandler& h) { h.OnClosed(); });
    EventBusSystem::EventBus::Unsubscribe(this);
}

void AchievementShowController::OnCanBeInited(const AchievementEntry& achievementEntry) {
    if (engine::Image* medal = medalImage.Get()) medal->sprite = achievementEntry.icon;
    if (engine::GameObject* shadow = medalShadowTransform.Get()) shadowYDefault = shadow->transform().localPosition().y;
    if (engine::GameObject* medal = medalTransform.Get()) medalSwingYDefault = medal->transform().localPosition().y;
    for (const auto& spotlight : spotlightTransformList)
        if (engine::GameObject* object = spotlight.Get()) spotlightDefaultRotations.push_back(object->transform().localRotation());
    const engine::Color color = achievementEntry.color;
    EventBusSystem::EventBus::RaiseEvent<IMedalColorHandler>([color](IMedalColorHandler& h) { h.OnSetColor(color); });
    if (engine::Shadow* glow = medalShadowEffect.Get()) glow->effectColor = color;
    StartCoroutine(AnimationSequence());
}

engine::Task AchievementShowController::AnimationSequence() {
    engine::GameObject* medal = medalTransform.Get();
    engine::GameObject* shadow = medalShadowTransform.Get();
    if (medal) {
        medal->transform().SetLocalScale(scaleStart);
        medal->transform().SetLocalPosition({0, medalSwingYDefault, 0});
    }
    if (shadow) shadow->transform().SetLocalPosition({0, shadowYDefault, 0});
    if (engine::Image* reflection = medalReflection.Get()) reflection->color = medalReflectionColorStart;
    if (engine::CanvasGroup* background = backgroundSolidColor.Get()) background->alpha = 0;
    if (engine::CanvasGroup* floor = medalFloorReflectionCanvasGroup.Get()) floor->alpha = 0;
    if (engine::GameObject* start = textStart.Get())
        for (const auto& text : textTransformList)
            if (engine::GameObject* object = text.Get()) {
                engine::Vector3 p = object->transform().position();
                object->transform().SetPosition({start->transform().position().x, p.y, 0});
            }
    for (const auto& group : spotlightCanvasGroupList)
        if (engine::CanvasGroup* spotlight = group.Get()) spotlight->alpha = 0;
    for (size_t i = 0; i < spotlightTransformList.size() && i < spotlightDefaultRotations.size(); ++i)
        if (engine::GameObject* spotlight = spotlightTransformList[i].Get()) spotlight->transform().SetLocalRotation(spotlightDefaultRotations[i]);
    for (const auto& group : stars)
        if (engine::CanvasGroup* star = group.Get()) star->alpha = 0;
    if (engine::GameObject* panel = medalPanel.Get()) panel->SetActive(false);

    co_await engine::WaitForSecondsRealtime{0.3};

    if (engine::GameObject* panel = medalPanel.Get()) panel->SetActive(true);
    StartMedal();
    if (shadow) LocalY(shadow->transform(), -shadowYDefault, shadowYDuration).SetEase(shadowYEase);
    if (engine::Image* reflection = medalReflection.Get())
        engine::UiTweens::Color(*reflection, medalReflectionColorEnd, medalReflectionDuration).SetDelay(medalReflectionStartTimer);
    if (engine::CanvasGroup* background = backgroundSolidColor.Get()) engine::UiTweens::Fade(*background, 1, backgroundSolidColorDuration);
    for (const auto& group : spotlightCanvasGroupList)
        if (engine::CanvasGroup* spotlight = group.Get()) engine::UiTweens::Fade(*spotlight, 1, spotlightCanvasGroupDuration);
    StartSpotlights();
    StartFloorReflection();
    StartStars();

    const engine::GameObject* end = textEnd.Get();
    for (const auto& text : textTransformList) {
        if (engine::GameObject* object = text.Get(); object && end)
            WorldX(object->transform(), end->transform().position().x, textDuration).SetEase(textEase);
        co_await engine::WaitForSecondsRealtime{textDuration};
        co_await engine::WaitForSecondsRealtime{textDelay};
    }
}

void AchievementShowController::StartMedal() {
    engine::GameObject* medal = medalTransform.Get();
    if (!medal) return;
    Transform* transform = &medal->transform();
    const float offset = medalSwingOffsetY;
    const float duration = medalSwingDuration;
    const engine::Ease ease = medalSwingEase;
    Tweens::Sequence()
        .Append(Tweens::Scale(*transform, scaleMax, scaleDurationToMax).SetEase(scaleEaseToMax))
        .Append(Tweens::Scale(*transform, engine::Vector3::One(), scaleDurationToDefault).SetEase(scaleEaseToDefault))
        .OnComplete([transform, offset, duration, ease] {
            LocalY(*transform, transform->localPosition().y - offset, duration).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
        });
}

void AchievementShowController::StartSpotlights() {
    for (size_t i = 0; i < spotlightTransformList.size() && i < spotlightRotations.size() && i < spotlightRotationsSwing.size(); ++i) {
        engine::GameObject* spotlight = spotlightTransformList[i].Get();
        if (!spotlight) continue;
        Transform* transform = &spotlight->transform();
        const float swing = spotlightRotationsSwing[i];
        const float duration = spotlightRotateSwingDuration;
        const engine::Ease ease = spotlightRotateSwingEase;
        LocalRotation(*transform, spotlightRotations[i], spotlightRotateDuration)
            .SetEase(spotlightRotateEase)
            .OnComplete([transform, swing, duration, ease] {
                LocalRotation(*transform, swing, duration).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
            });
    }
}

void AchievementShowController::StartFloorReflection() {
    engine::CanvasGroup* group = medalFloorReflectionCanvasGroup.Get();
    engine::GameObject* floor = medalFloorReflectionTransform.Get();
    if (floor) Tweens::Scale(floor->transform(), medalFloorReflectionScaleIn, medalFloorReflectionDurationIn).SetEase(medalFloorReflectionEaseIn);
    if (!group) return;
    Transform* transform = floor ? &floor->transform() : nullptr;
    const engine::Vector3 swing = medalFloorReflectionScaleSwing;
    const float duration = medalFloorReflectionDurationSwing;
    const engine::Ease ease = medalFloorReflectionEaseSwing;
    engine::UiTweens::Fade(*group, 1, medalFloorReflectionCanvasGroupDuration).OnComplete([transform, swing, duration, ease] {
        if (transform) Tweens::Scale(*transform, swing, duration).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
    });
}

void AchievementShowController::StartStars() {
    const float in = starsDurationIn;
    const float swing = starsDurationSwing;
    for (size_t i = 0; i < stars.size() && i < 2; ++i) {
        engine::CanvasGroup* star = stars[i].Get();
        if (!star) continue;
        engine::UiTweens::Fade(*star, 1, in).SetDelay(in * static_cast<double>(i)).OnComplete([star, swing] {
            engine::UiTweens::Fade(*star, 0.5f, swing).SetLoops(-1, engine::LoopType::Yoyo);
        });
    }
}
