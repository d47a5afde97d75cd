/*
 * Builds the region page as an overlay holding a list of selectable rows. The scene fills in a
 * RegionSelectorController and calls its Generate, handing it RegionRow as the function that
 * dresses a row's object.
 */
#include "engine/ui/Selectable.h"
#include "progression/RegionSelectorController.h"
#include "progression/SelectRegion.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// A row: flag, name and the check mark of the player's region.
void RegionRow(GameObject& row) {
    // Across the 984 the flag ends at -372, the name spans -336 to 344 and the check mark starts
    // at 388, so none of them overlap.
    engine::RectTransform::Of(row).SetSizeDelta({984, 132});
    Panel(row, ColorThemeEnum::BackgroundPanels, 24, true);
    auto& select = row.AddComponent<SelectRegion>();
    select.flag = &Picture(row, "Flag", "flag_default", {96, 64}, {-420, 0});
    LocalizedLabel(Rect(row, "Name", {680, 100}, {4, 0}), "Region", 44, ColorThemeEnum::Font, false,
                   engine::TextAnchor::MiddleLeft);
    select.selection = &Icon(row, "Selected", "check", 64, ColorThemeEnum::Accent, {420, 0}).gameObject();
    SelectRegion* owner = &select;
    // The button is on the row itself, which makes the whole row the target and not just the flag
    // or the name.
    row.AddComponent<engine::Button>().onClick.Add([owner] { owner->Select(); });
}
}  // namespace

void BuildRegionScene(engine::Scene& scene) {
    GameObject& root = OnTopRoot(scene, 40);
    GameObject& area = OnTopPage(root, "Region");

    GameObject& list = root.CreateChild("Regions");
    auto& selector = list.AddComponent<RegionSelectorController>();
    selector.content = &PageList(area, "List");
    selector.regionTemplate = RegionRow;
    selector.regionsData = EditorData::Get().gameState.regionsData;
    // Comes last, as the list, the row template and the regions must be set before rows are made
    // from them.
    selector.Generate();
}

}  // namespace scenes
