#pragma once

#include <vector>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/TweenEase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

// The medal scene's presentation of one achievement: the medal pops in and swings, spotlights
// sweep onto it, its reflection, floor glow, stars and texts come in, and the loops go on until
// the scene closes. The scene announces its start and its end to whoever opened it.
class AchievementShowController : public engine::Component, public IAchievementsShowHandler {
public:
    // Medal.
    engine::Handle<engine::GameObject> medalPanel;
    engine::Handle<engine::Image> medalImage;
    engine::Handle<engine::GameObject> medalTransform;
    engine::Handle<engine::Shadow> medalShadowEffect;
    engine::Vector3 scaleStart{0, 0, 1};
    engine::Vector3 scaleMax{1.15f, 1.15f, 1};
    float scaleDurationToMax = 0.35f;
    float scaleDurationToDefault = 0.2f;
    engine::Ease scaleEaseToMax = engine::Ease::OutQuad;
    engine::Ease scaleEaseToDefault = engine::Ease::InOutSine;
    float medalSwingOffsetY = 24;
    float medalSwingDuration = 1.6f;
    engine::Ease medalSwingEase = engine::Ease::InOutSine;
    // Medal shadow.
    engine::Handle<engine::GameObject> medalShadowTransform;
    float shadowYDuration = 0.5f;
    engine::Ease shadowYEase = engine::Ease::OutQuad;
    // Reflection on the medal.
    engine::Handle<engine::Image> medalReflection;
    float medalReflectionStartTimer = 0.5f;
    float medalReflectionDuration = 0.6f;
    engine::Color medalReflectionColorStart{1, 1, 1, 0};
    engine::Color medalReflectionColorEnd{1, 1, 1, 0.45f};
    // Floor reflection.
    engine::Handle<engine::CanvasGroup> medalFloorReflectionCanvasGroup;
    float medalFloorReflectionCanvasGroupDuration = 0.5f;
    engine::Handle<engine::GameObject> medalFloorReflectionTransform;
    engine::Vector3 medalFloorReflectionScaleIn{1, 1, 1};
    float medalFloorReflectionDurationIn = 0.5f;
    engine::Ease medalFloorReflectionEaseIn = engine::Ease::OutQuad;
    engine::Vector3 medalFloorReflectionScaleSwing{0.85f, 0.85f, 1};
    float medalFloorReflectionDurationSwing = 1.6f;
    engine::Ease medalFloorReflectionEaseSwing = engine::Ease::InOutSine;
    // Background.
    engine::Handle<engine::CanvasGroup> backgroundSolidColor;
    float backgroundSolidColorDuration = 0.3f;
    // Texts, sliding in one after another from textStart's horizontal position to textEnd's.
    std::vector<engine::Handle<engine::GameObject>> textTransformList;
    engine::Handle<engine::GameObject> textStart;
    engine::Handle<engine::GameObject> textEnd;
    float textDelay = 0.1f;
    float textDuration = 0.35f;
    engine::Ease textEase = engine::Ease::OutQuad;
    // Spotlights: one angle per spotlight transform in each list.
    std::vector<engine::Handle<engine::CanvasGroup>> spotlightCanvasGroupList;
    float spotlightCanvasGroupDuration = 0.4f;
    std::vector<engine::Handle<engine::GameObject>> spotlightTransformList;
    std::vector<float> spotlightRotations;
    std::vector<float> spotlightRotationsSwing;
    float spotlightRotateDuration = 0.6f;
    engine::Ease spotlightRotateEase = engine::Ease::OutQuad;
    float spotlightRotateSwingDuration = 2;
    engine::Ease spotlightRotateSwingEase = engine::Ease::InOutSine;
    // Stars: the first two animate.
    std::vector<engine::Handle<engine::CanvasGroup>> stars;
    float starsDurationIn = 0.4f;
    float starsDurationSwing = 0.8f;

    // Set when a medal is set up.
    float medalSwingYDefault = 0;
    float shadowYDefault = 0;
    std::vector<float> spotlightDefaultRotations;

    void OnCanBeInited(const AchievementEntry& achievementEntry) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task AnimationSequence();
    void StartMedal();
    void StartSpotlights();
    void StartFloorReflection();
    void StartStars();
};
