/*
 * Builds the trophy room: a scrolling list meant to hold one panel per year, each with four rows
 * of three months. Year and Trophy are not called here but handed over as templates, Year to the
 * TrophiesController and Trophy to each year's panel. Each template sizes the object it is given
 * and connects the labels and pictures its component fills in.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "progression/TrophiesController.h"
#include "progression/TrophyRoom.h"
#include "progression/TrophyUI.h"
#include "progression/YearTrophiesPanel.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr engine::Vector2 kTrophySize{300, 290};
constexpr float kYearTitle = 120;

// A month: its cup over its name.
void Trophy(GameObject& object) {
    // The row's layout group places the months by their size, so three of them take 3 * 300 + 2 *
    // 12 = 924 of the row's 960.
    engine::RectTransform::Of(object).SetSizeDelta(kTrophySize);
    auto& trophy = object.AddComponent<TrophyUI>();
    trophy.trophyCanvasGroup = &object.AddComponent<engine::CanvasGroup>();
    // The sprite and the month's name are left empty here; TrophyUI holds the pointers to both.
    trophy.trophy = &Picture(object, "Picture", "", {200, 200}, {0, 36});
    trophy.monthLabel = &OneLine(Label(Rect(object, "Month", {296, 60}, {0, -106}), "", 36, ColorThemeEnum::Font, true), 26);
}

// A year: its number over four rows of three months.
void Year(GameObject& object) {
    // 120 + 290 * 4 + 24 = 1304, the last 24 being the margin under the bottom row.
    const float height = kYearTitle + kTrophySize.y * 4 + 24;
    engine::RectTransform::Of(object).SetSizeDelta({984, height});
    Panel(object, ColorThemeEnum::BackgroundPanels, 24, true);
    auto& panel = object.AddComponent<YearTrophiesPanel>();
    panel.yearLabel = &Label(Rect(object, "Year", {900, kYearTitle}, {0, height / 2 - kYearTitle / 2}), "", 56, ColorThemeEnum::Font, true);
    // Positions count from the panel's centre, so row 0 lies at 652 - 120 - 145 = 387 and row 3 at
    // -483, with its lower edge at -628. The rows are stored in calendar order from the top.
    for (int row = 0; row < 4; ++row) {
        GameObject& months = Rect(object, "Row", {960, kTrophySize.y},
                                  {0, height / 2 - kYearTitle - kTrophySize.y * (static_cast<float>(row) + 0.5f)});
        auto& layout = months.AddComponent<engine::HorizontalLayoutGroup>();
        layout.childAlignment = engine::TextAnchor::MiddleCenter;
        layout.spacing = 12;
        panel.months.push_back(&months);
    }
    panel.trophyTemplate = Trophy;
}
}  // namespace

void BuildTrophiesScene(engine::Scene& scene) {
    GameObject& root = OnTopRoot(scene, 30);
    GameObject& area = OnTopPage(root, "Trophies");
    auto& room = root.AddComponent<TrophiesController>();
    // PageList returns the list's content, so years added to it are stacked and scrolled without
    // positions of their own.
    room.contentYears = &PageList(area, "Years");
    room.yearsTemplate = Year;
    room.yearsTrophiesData = EditorData::Get().yearsTrophiesData;
}

}  // namespace scenes
