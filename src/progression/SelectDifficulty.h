#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TweenEase.h"

// One difficulty tab of the statistics page; its bar grows while its difficulty is shown.
class SelectDifficulty : public engine::Component, public IDifficultySelectionHandler {
public:
    Difficulty difficulty = Difficulty::Easy;
    engine::Handle<engine::GameObject> indicator;
    float indicatorDuration = 0.2f;
    engine::Ease indicatorEase = engine::Ease::OutQuad;
    bool previousActiveState = false;

    // The tab's button: the page and every tab follow.
    void Select();
    void OnSelect(Difficulty selected) override;
    void Animation(bool isActive);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
