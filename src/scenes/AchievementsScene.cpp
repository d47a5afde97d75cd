#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "progression/AchievementEntryController.h"
#include "progression/AchievementSection.h"
#include "progression/AchievementsController.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// An achievement: its medal and what it asks for.
void Tile(GameObject& tile) {
    engine::RectTransform::Of(tile).SetSizeDelta({984, 160});
    Panel(tile, ColorThemeEnum::BackgroundPanels, 24, true);
    auto& entry = tile.AddComponent<AchievementEntryController>();
    entry.canvasGroup = &tile.AddComponent<engine::CanvasGroup>();
    entry.icon = &Picture(tile, "Medal", "", {128, 128}, {-400, 0});
    entry.label = &Label(Rect(tile, "Description", {740, 120}, {90, 0}), "", 40, ColorThemeEnum::Font, false,
                         engine::TextAnchor::MiddleLeft);
    AchievementEntryController* owner = &entry;
    tile.AddComponent<engine::Button>().onClick.Add([owner] { owner->OpenAchievement(); });
}

// A counter: its title over its tiles.
void Section(GameObject& object) {
    engine::RectTransform::Of(object).SetSizeDelta({984, 0});
    auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 16;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    object.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& section = object.AddComponent<AchievementSection>();
    section.achievementsData = EditorData::Get().achievementsData;
    section.label = &Label(Rect(object, "Title", {984, 96}), "", 48, ColorThemeEnum::Font, true, engine::TextAnchor::MiddleLeft);
    section.content = &object;
    section.achievementEntryTemplate = Tile;
}
}  // namespace

void BuildAchievementsScene(engine::Scene& scene) {
    GameObject& root = OnTopRoot(scene, 30);
    GameObject& area = OnTopPage(root, "Achievements");
    auto& list = root.AddComponent<AchievementsController>();
    list.content = &PageList(area, "Sections");
    list.achievementsSectionTemplate = Section;
}

}  // namespace scenes
