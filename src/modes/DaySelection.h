#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

// One day cell of the daily calendar: tappable while the day can be played, marked when won, dimmed
// when it cannot be played, and showing the selection mark while it is the chosen day.
class DaySelection : public engine::Component, public IDayHandler {
public:
    int dayIndex = 0;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> selection;
    engine::Handle<engine::GameObject> completedImage;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float alphaActive = 1;
    float alphaInactive = 0.5f;

    void Init(int newDayIndex, bool isCanBePlayed, bool isCompleted);
    // The cell's button: the calendar and every cell follow.
    void Select();
    void OnSelectDay(int newDayIndex) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
