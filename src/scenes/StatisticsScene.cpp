/*
 * Builds the statistics page: a row of difficulty tabs, a card with five figures and a reset that
 * asks before it acts. A tab passes its tap to its own SelectDifficulty, while the card's
 * StatisticsController holds pointers to the figure labels and carries out the reset. The question
 * is a dialog over the whole page, shown and hidden through its layer.
 */
#include "engine/ui/Selectable.h"
#include "progression/SelectDifficulty.h"
#include "progression/StatisticsController.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// A tab per difficulty, its bar under its name.
void Tabs(GameObject& parent) {
    GameObject& bar = Rect(parent, "Tabs", {984, 132}, {0, kBelowTopBarY});
    Panel(bar, ColorThemeEnum::BackgroundPanels, 24, true);
    // The key is both the object's name and the text key, and differs from the enum's name in two
    // cases: Normal reads "Medium" and Insane reads "Expert".
    const std::pair<Difficulty, const char*> tabs[] = {
        {Difficulty::Easy, "Easy"}, {Difficulty::Normal, "Medium"}, {Difficulty::Hard, "Hard"}, {Difficulty::Insane, "Expert"}};
    // Four tabs of 246 fill the bar's 984: the first centre is -492 + 123 = -369, then -123, 123
    // and 369.
    float x = -369;
    for (const auto& [difficulty, key] : tabs) {
        GameObject& tab = Rect(bar, key, {246, 132}, {x, 0});
        // Invisible, but it makes the tab's whole area take taps, not only the lettering.
        Panel(tab, engine::Color{0, 0, 0, 0}, 24);
        OneLine(LocalizedLabel(Rect(tab, "Label", {222, 132}), key, 40, ColorThemeEnum::Font, true), 28);
        auto& select = tab.AddComponent<SelectDifficulty>();
        select.difficulty = difficulty;
        GameObject& indicator = Rect(tab, "Indicator", {180, 8}, {0, -52});
        // Lets a tap on the bar reach the tab behind it.
        Panel(indicator, ColorThemeEnum::Accent, 4).raycastTarget = false;
        select.indicator = &indicator;
        SelectDifficulty* owner = &select;
        tab.AddComponent<engine::Button>().onClick.Add([owner] { owner->Select(); });
        x += 246;
    }
}

// A line of the record: what it counts at the left, the figure at the right.
engine::Text& Figure(GameObject& card, const char* key, float y) {
    // The name's box runs from -450 to 150 and the value's from 150 to 450, so the two meet
    // without overlapping.
    GameObject& row = Rect(card, key, {900, 140}, {0, y});
    LocalizedLabel(Rect(row, "Name", {600, 100}, {-150, 0}), key, 40, ColorThemeEnum::FontDescription, false,
                   engine::TextAnchor::MiddleLeft);
    // The dash stands until the controller writes a figure.
    return Label(Rect(row, "Value", {300, 100}, {300, 0}), "-", 56, ColorThemeEnum::Font, true, engine::TextAnchor::MiddleRight);
}
}  // namespace

void BuildStatisticsScene(engine::Scene& scene) {
    GameObject& root = OnTopRoot(scene, 30);
    GameObject& area = OnTopPage(root, "Statistics");
    Tabs(area);

    // Five rows of 140 centred from 280 to -280 cover 700 of the 760, which leaves 30 above and
    // below.
    GameObject& card = Rect(area, "Record", {984, 760}, {0, 170});
    Panel(card, ColorThemeEnum::BackgroundPanels, 24, true);
    auto& page = card.AddComponent<StatisticsController>();
    page.gamesStarted = &Figure(card, "GamesStarted", 280);
    page.gamesWon = &Figure(card, "GamesWon", 140);
    page.winRate = &Figure(card, "WinRate", 0);
    page.bestTime = &Figure(card, "BestTime", -140);
    page.averageTime = &Figure(card, "AverageTime", -280);

    // A stray tap must not wipe every record: the reset asks first.
    GameObject& question = Dialog(root, "ResetQuestion", {840, 540});
    // Dialog returns the card; its parent is the full-screen layer. Switching the layer hides the
    // card and the tint together.
    GameObject* layer = question.parent();
    LocalizedLabel(Rect(question, "Text", {760, 240}, {0, 110}), "ResetStatisticsQuestion", 44, ColorThemeEnum::Font, true);
    StatisticsController* owner = &page;
    TextButton(question, "Yes", "Reset", {340, 132}, {-190, -160}, true, [owner, layer] {
        owner->ResetStatistics();
        layer->SetActive(false);
    });
    TextButton(question, "No", "Cancel", {340, 132}, {190, -160}, false, [layer] { layer->SetActive(false); });
    // The question starts hidden, and the button below only opens it.
    layer->SetActive(false);
    TextButton(area, "Reset", "ResetStatistics", {720, 132}, {0, -560}, false, [layer] { layer->SetActive(true); });
}

}  // namespace scenes
