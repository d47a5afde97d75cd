/*
 * Builds the board-shape editor as one canvas of objects around a single PuzzleCreator. The
 * component is added first and given the editor data, then the grid, the pager and the controls
 * are built. Those steps store pointers to their labels, slider and layout in it and send their
 * clicks back to its methods.
 */
#include "devtools/PuzzleCreator.h"
#include "devtools/ShapeCellToggle.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/BoardViews.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// The grid shares the page with parts at fixed places, so both numbers must fit between them: the
// pager's lower edge is at 720 - 66 = 654 and the size label's upper edge at -420 + 55 = -365.
constexpr float kGridSide = 984;
constexpr float kGridY = 150;

void ShapeCellTemplate(GameObject& cell) {
    // The right side of the assignment runs first, so CellView has been called on the cell before
    // the toggle is added to it.
    cell.AddComponent<ShapeCellToggle>().cell = &board::CellView(cell);
}

void BuildPager(GameObject& parent, PuzzleCreator& creator) {
    GameObject& pager = Rect(parent, "Pager", {984, 132}, {0, 720});
    // The handler refers to the component itself, not to this function's parameter, so it stays
    // valid after the return for as long as the component lives.
    IconButton(pager, "Previous", "arrow_left", {-300, 0}, [&creator] { creator.ChangeMap(false); });
    creator.puzzleDataText = &Label(Rect(pager, "Page", {360, 132}), "", 56, ColorThemeEnum::Font, true);
    IconButton(pager, "Next", "arrow_right", {300, 0}, [&creator] { creator.ChangeMap(true); });
}

void BuildControls(GameObject& parent, PuzzleCreator& creator, const ShapeEditorData& data) {
    creator.labelCount = &Label(Rect(parent, "Size", {984, 110}, {0, -420}), "", 48, ColorThemeEnum::Font, true);
    engine::Slider& size = SliderBar(parent, "SizeSlider", {800, 24}, {0, -505}, static_cast<float>(data.minSize),
                                     static_cast<float>(data.maxSize), true);
    // Added once the bar has its range, so building the slider can't call OnChangeCount before the
    // creator knows its slider.
    size.onValueChanged.Add([&creator](float) { creator.OnChangeCount(); });
    creator.slider = &size;
    // Coloured by the test fill's status.
    creator.labelOperatorsCount = &Label(Rect(parent, "Status", {984, 60}, {0, -575}), "", 32, ColorThemeEnum::FontDescription);

    // Two columns at x = -247 and 247 leave 2 * 247 - 470 = 24 between the buttons.
    constexpr engine::Vector2 button{470, 120};
    TextButton(parent, "Create", "CreateShape", button, {-247, -690}, false, [&creator] { creator.Create(); });
    TextButton(parent, "DeactivateAll", "DeactivateAll", button, {247, -690}, false, [&creator] { creator.DeactivateAllCells(); });
    TextButton(parent, "TestFill", "TestFill", button, {-247, -830}, false, [&creator] { creator.OnGenerateAllCells(); });
    TextButton(parent, "Send", "SendShape", button, {247, -830}, true, [&creator] { creator.SendPuzzle(); });
}
}  // namespace

void BuildPuzzleCreatorScene(engine::Scene& scene) {
    const EditorData& data = EditorData::Get();
    GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Backdrop(root);
    GameObject& area = SafeArea(root);
    LocalizedLabel(Rect(area, "Title", {984, 100}, {0, 860}), "ShapeEditor", 56, ColorThemeEnum::Font, true);

    auto& creator = root.CreateChild("PuzzleCreator").AddComponent<PuzzleCreator>();
    creator.puzzleData = data.puzzles;
    creator.allowedOperatorsCount = data.shapeEditor.operators;
    // Each colour becomes one entry of repeats, in the order of the data.
    for (engine::Color color : data.shapeEditor.repeatColors) creator.repeats.push_back({color});
    creator.cellTemplate = ShapeCellTemplate;

    engine::GridLayoutGroup& layout = board::BoardGrid(area, "Grid", kGridSide, kGridY);
    GameObject& grid = layout.gameObject();
    creator.gridLayout = &layout;
    // The cells' parent is the same object that carries the grid layout, so the two pointers must
    // change together.
    creator.content = &grid;

    BuildPager(area, creator);
    BuildControls(area, creator, data.shapeEditor);
}

}  // namespace scenes
