#pragma once

#include <functional>
#include <optional>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "modes/DailyCalendar.h"
#include "progression/YearsTrophiesData.h"

// The daily challenge's calendar. On its first frame it reads the clock once, awards the trophy of
// a finished month, starts the new month's record, lays out the month and shows its trophy and
// year; the play button starts the board of the selected day of that same reading.
class DailyController : public engine::Component, public IDayHandler {
public:
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    engine::Handle<engine::GameObject> gridContent;
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::Image> trophyImage;
    YearsTrophiesData yearsTrophiesData;
    engine::Handle<engine::Text> yearsLabel;
    // 0 until a day is selected.
    int selectedDay = 0;
    // A day cell, carrying a DaySelection and its number's label among its children.
    std::function<void(engine::GameObject&)> dayTemplate;
    // A cell before the 1st.
    std::function<void(engine::GameObject&)> dayEmptyTemplate;

    // The play button: nothing without a day that can be played.
    void StartDaily();
    void OnSelectDay(int newDayIndex) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GenerateMonth();

    std::optional<DailyCalendar> calendar;
};
