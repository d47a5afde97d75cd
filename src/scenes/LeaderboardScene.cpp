/*
 * Lays out the leaderboard page: the region button, the two tabs, a scrolling list and a framed
 * row for the player. PlayerRow serves twice, called once here for the player's own row and handed
 * to the list controller as the template for the rows of the list. The controller is wired last,
 * because it needs the scroll content and the panel that PlayerRow adds.
 */
#include "core/SceneLoader.h"
#include "engine/ui/Selectable.h"
#include "progression/Flag.h"
#include "progression/LeaderboardPlayerPanel.h"
#include "progression/LeaderboardTypeSwitcher.h"
#include "progression/LeaderboardUIController.h"
#include "progression/RegionInfo.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr float kRowHeight = 120;

// A row of the list and of the player's own panel: medal or rank, flag, name, score.
void PlayerRow(GameObject& row) {
    // The size is set here and not by the caller, so a row made from the template gets the same
    // 960 by 120 as the player's own.
    auto& rect = engine::RectTransform::Of(row);
    rect.SetSizeDelta({960, kRowHeight});
    auto& panel = row.AddComponent<LeaderboardPlayerPanel>();
    panel.placeSprites = {"medal_gold", "medal_silver", "medal_bronze"};
    // The medal and the place label share the centre x = -410, so a row has room for just one of
    // them at a time; the panel holds both.
    panel.placeImage = &Picture(row, "Medal", "medal_gold", {88, 88}, {-410, 0});
    panel.place = &Label(Rect(row, "Place", {100, 80}, {-410, 0}), "", 40, ColorThemeEnum::FontDescription, true);
    panel.region = &Picture(row, "Flag", "flag_default", {72, 48}, {-315, 0});
    // The name runs from -255 to 225, between the flag's right edge at -279 and the score's left
    // edge at 260. With wrapping off, a long name stays on one line.
    panel.playerName = &Label(Rect(row, "Name", {480, 80}, {-15, 0}), "", 40, ColorThemeEnum::Font, false,
                              engine::TextAnchor::MiddleLeft);
    panel.playerName->wrapping = false;
    // A name is shown as typed, never read as markup.
    panel.playerName->richText = false;
    panel.score = &Label(Rect(row, "Score", {200, 80}, {360, 0}), "", 44, ColorThemeEnum::Font, true,
                         engine::TextAnchor::MiddleRight);
}

// The player's flag and region, a button to the region screen.
void RegionButton(GameObject& parent) {
    GameObject& object = Rect(parent, "Region", {984, 132}, {0, kBelowTopBarY});
    Panel(object, ColorThemeEnum::BackgroundPanels, 24, true);
    object.AddComponent<engine::Button>().onClick.Add(
        [] { SceneLoader::Instance().OpenScene("Region", engine::LoadSceneMode::Additive); });
    object.AddComponent<Flag>().flagIcon = &Picture(object, "Flag", "flag_default", {96, 64}, {-420, 0});
    engine::Text& label = LocalizedLabel(Rect(object, "RegionInfo", {680, 100}, {10, 0}), "ChooseRegion", 40,
                                         ColorThemeEnum::Font, false, engine::TextAnchor::MiddleLeft);
    label.gameObject().AddComponent<RegionInfo>().label = &label;
    Icon(object, "Arrow", "arrow_right", 56, ColorThemeEnum::Accent, {430, 0});
}

// World and Country. The chosen tab's pill stays white in both themes, so its label reads in the
// Light font colour on either; on the dark theme the other tab's label is in the Dark font colour.
void Tabs(GameObject& parent, const EditorData& data) {
    GameObject& bar = Rect(parent, "Tabs", {984, 112}, {0, 540});
    Panel(bar, ColorThemeEnum::AccentInactive, 56);
    const std::pair<LeaderboardType, const char*> tabs[] = {{LeaderboardType::World, "World"}, {LeaderboardType::Country, "Country"}};
    // The tabs are 480 wide with centres at -244 and 244, which leaves 8 between them and 8 to
    // each end of the 984 wide bar.
    float x = -244;
    for (const auto& [type, key] : tabs) {
        GameObject& tab = Rect(bar, key, {480, 96}, {x, 0});
        // A fully transparent panel over the whole tab gives the button a surface to tap, as the
        // white pill above it lets taps through.
        Panel(tab, engine::Color{0, 0, 0, 0}, 48);
        GameObject& selected = Fill(tab, "Selected");
        Panel(selected, Hex("#FFFFFF"), 48, true).raycastTarget = false;
        auto& switcher = tab.AddComponent<LeaderboardTypeSwitcher>();
        switcher.leaderboardType = type;
        switcher.selectedPanel = &selected;
        switcher.label = &LocalizedLabel(Fill(tab, "Label"), key, 44, data.ThemeColor(ColorThemeName::Light, ColorThemeEnum::Font), true);
        switcher.textDark = data.ThemeColor(ColorThemeName::Light, ColorThemeEnum::Font);
        switcher.textLight = data.ThemeColor(ColorThemeName::Dark, ColorThemeEnum::Font);
        LeaderboardTypeSwitcher* owner = &switcher;
        tab.AddComponent<engine::Button>().onClick.Add([owner] { owner->Change(); });
        x += 488;
    }
}
}  // namespace

void BuildLeaderboardScene(engine::Scene& scene) {
    const EditorData& data = EditorData::Get();
    GameObject& root = OnTopRoot(scene, 30);
    GameObject& area = OnTopPage(root, "Leaderboard");
    RegionButton(area);
    Tabs(area, data);

    // The card reaches from 480 down to -700: the tabs end at 484 just above it, and the player's
    // frame starts at -740 below it. Changing one height means moving its neighbours.
    GameObject& card = Rect(area, "List", {984, 1180}, {0, -110});
    Panel(card, ColorThemeEnum::BackgroundPanels, 24, true);
    GameObject& content = ScrollList(card, "Rows", {984, 1156}, {}, 0, 12);

    // The player's row, framed in Accent.
    GameObject& player = Rect(area, "Player", {984, 140}, {0, -810});
    OutlinedPanel(player, 24, 4, 20, true, true);
    GameObject& playerRow = Rect(player, "Row", {960, kRowHeight});
    PlayerRow(playerRow);

    auto& list = card.AddComponent<LeaderboardUIController>();
    list.playerTemplate = PlayerRow;
    list.content = &content;
    list.regionsData = data.gameState.regionsData;
    // PlayerRow must have run on playerRow by now, since it is what adds the panel looked up here.
    list.playerBottomPanel = playerRow.GetComponent<LeaderboardPlayerPanel>();
    list.unknownRegionFlag = data.gameState.defaultFlag;
}

}  // namespace scenes
