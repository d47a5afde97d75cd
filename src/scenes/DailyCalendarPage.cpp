#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "modes/DailyChallengePanel.h"
#include "modes/DailyController.h"
#include "modes/DaySelection.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// The weekday heads of the columns, Sunday first.
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr engine::Vector2 kGridSize{924, 720};

// A day: its face, the selection ring over it, the number and the won mark. The grid sizes it.
void DayCell(GameObject& cell) {
    Panel(cell, engine::Color{0, 0, 0, 0}, 0);
    auto& day = cell.AddComponent<DaySelection>();
    day.canvasGroup = &cell.AddComponent<engine::CanvasGroup>();
    GameObject& face = Fill(cell, "Face");
    engine::RectTransform::Of(face).Stretch(6, 6, 6, 6);
    Panel(face, ColorThemeEnum::Background, 20).raycastTarget = false;
    // The ring round a selected day.
    GameObject& selection = Fill(cell, "Selection");
    engine::RectTransform::Of(selection).Stretch(6, 6, 6, 6);
    OutlinedPanel(selection, 20, 6, 15, false, false);
    selection.SetActive(false);
    day.selection = &selection;
    Label(Fill(cell, "Number"), "", 44, ColorThemeEnum::Font, true);
    GameObject& won = Rect(cell, "Completed", {40, 40});
    engine::RectTransform& wonRect = engine::RectTransform::Of(won);
    wonRect.SetAnchors({1, 0}, {1, 0});
    wonRect.SetAnchoredPosition({-28, 28});
    Icon(won, "Check", "check", 40, Hex("#30A46C"));
    won.SetActive(false);
    day.completedImage = &won;
    auto& button = cell.AddComponent<engine::Button>();
    // The cell's group dims what cannot be played; the button adds no shade of its own.
    button.disabledColor = {1, 1, 1, 1};
    DaySelection* owner = &day;
    button.onClick.Add([owner] { owner->Select(); });
    day.button = &button;
}

// A place in the grid before the 1st.
void EmptyCell(GameObject& cell) { engine::RectTransform::Of(cell); }
}  // namespace

void BuildDailyCalendar(GameObject& page) {
    const EditorData& data = EditorData::Get();
    OneLine(LocalizedLabel(Rect(page, "Title", {984, 120}, {0, 790}), "DailyChallenge", 72, ColorThemeEnum::Font, true), 48);
    auto& controller = page.AddComponent<DailyController>();
    controller.yearsTrophiesData = data.yearsTrophiesData;
    controller.trophyImage = &Picture(page, "Trophy", "", {240, 240}, {0, 570});
    controller.yearsLabel = &Label(Rect(page, "Year", {600, 80}, {0, 400}), "", 56, ColorThemeEnum::Font, true);

    GameObject& card = Rect(page, "Month", {984, 840}, {0, -120});
    Panel(card, ColorThemeEnum::BackgroundPanels, 24, true);
    const float dayWidth = kGridSize.x / DailyCalendar::Columns;
    float x = -kGridSize.x / 2 + dayWidth / 2;
    for (const char* weekday : kWeekdays) {
        LocalizedLabel(Rect(card, weekday, {dayWidth, 72}, {x, 355}), weekday, 32, ColorThemeEnum::FontDescription, true);
        x += dayWidth;
    }
    GameObject& grid = Rect(card, "Grid", kGridSize, {0, -40});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = DailyCalendar::Columns;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    controller.gridLayout = &layout;
    controller.gridContent = &grid;
    controller.dayTemplate = DayCell;
    controller.dayEmptyTemplate = EmptyCell;

    DailyController* owner = &controller;
    controller.playButton = &TextButton(page, "Play", "Play", {720, 132}, {0, -660}, true, [owner] { owner->StartDaily(); });
}

void BuildDailyTile(GameObject& parent, engine::Vector2 position, std::function<void()> onClick) {
    GameObject& tile = Rect(parent, "DailyChallenge", {984, 180}, position);
    Panel(tile, ColorThemeEnum::BackgroundPanels, 24, true);
    tile.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
    Icon(tile, "Icon", "calendar", 88, ColorThemeEnum::Accent, {-400, 0});
    OneLine(LocalizedLabel(Rect(tile, "Title", {640, 64}, {-10, 32}), "DailyChallenge", 44, ColorThemeEnum::Font, true,
                           engine::TextAnchor::MiddleLeft),
            32);
    auto& panel = tile.AddComponent<DailyChallengePanel>();
    panel.date = &Label(Rect(tile, "Date", {640, 56}, {-10, -36}), "", 40, ColorThemeEnum::FontDescription, false,
                        engine::TextAnchor::MiddleLeft);
    Icon(tile, "Arrow", "arrow_right", 56, ColorThemeEnum::Accent, {420, 0});
}

}  // namespace scenes
