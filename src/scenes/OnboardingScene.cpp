/*
 * Builds the three first-launch pages and registers them with one OnBoardingController, with just
 * the welcome page active. Welcome and modes lie in the main canvas's safe area, while the
 * tutorial is a scene root with its own canvas. The Next button of each page reaches the
 * controller through a handle. The tutorial page makes a demo equation and two tray tiles, then
 * gives TutorialController the texts, touch switches, fingers and panels it works with, so the
 * board must exist before that wiring.
 */
#include <span>
#include <string>
#include <vector>

#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "modes/FingerTutorial.h"
#include "modes/OnBoardingController.h"
#include "modes/OnboardingCell.h"
#include "modes/TutorialController.h"
#include "scenes/BoardViews.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;
using engine::Vector2;

// Cells of 160 at a pitch of 180 leave gaps of 20, so the five of the demo equation span 4 * 180 +
// 160 = 880. Tray tiles of the same side at a pitch of 200 leave a gap of 40.
constexpr float kCellSide = 160;
constexpr float kCellPitch = 180;
constexpr float kBoardY = 200;
constexpr float kTrayY = -150;
constexpr float kTilePitch = 200;
constexpr Vector2 kNextPosition{0, -760};
// The finger's holder sits below the element's centre, so the fingertip rests on its lower half.
constexpr float kFingerBelow = 60;

// One demo cell of an equation on lattice row 0.
struct DemoCell {
    const char* text;
    Cell::State state;
};
// The open cells carry their answers as text, 3 + 4 = 7, and the tray tiles take their captions
// from the same entries, so a tile and its cell cannot disagree.
constexpr DemoCell kEquation[] = {{"3", Cell::State::Predefined},
                                  {"+", Cell::State::Predefined},
                                  {"4", Cell::State::NeedToGuess},
                                  {"=", Cell::State::Predefined},
                                  {"7", Cell::State::NeedToGuess}};
// The welcome page's picture of a line being solved: one tile placed, one already right.
constexpr DemoCell kSolvedLine[] = {{"9", Cell::State::Predefined},
                                    {"-", Cell::State::Predefined},
                                    {"4", Cell::State::GuessNumber},
                                    {"=", Cell::State::Predefined},
                                    {"5", Cell::State::GuessedRight}};
// Indexes into kEquation of its two NeedToGuess cells, "4" and "7". They must move with the
// equation, because the tile captions, the cell to press and the first finger's place are taken
// from them.
constexpr size_t kSpotA = 2;
constexpr size_t kSpotB = 4;

// The tutorial page is a root apart from the controller's, so its button is not tied to the
// controller's lifetime. The handle is looked up at each press, and a null result makes the press
// do nothing.
void NextButton(GameObject& page, engine::Handle<OnBoardingController> pages) {
    TextButton(page, "Next", "Next", {720, 132}, kNextPosition, true, [pages] {
        if (OnBoardingController* controller = pages.Get()) controller->OnNext();
    });
}

// A text block of the page, wrapped in its rectangle.
engine::Text& Paragraph(GameObject& parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at,
                        float fontSize, Tone tone, bool bold = false) {
    engine::Text& text = LocalizedLabel(Rect(parent, name, size, at), key, fontSize, tone, bold);
    text.wrapping = true;
    return text;
}

// The cells of one equation in a row, as ordinary cell views given their states by the scene.
std::vector<GameObject*> EquationRow(GameObject& parent, std::span<const DemoCell> equation, float side, float pitch,
                                     float y) {
    GameObject& row = Rect(parent, "Board", {pitch * static_cast<float>(equation.size()), side}, {0, y});
    std::vector<GameObject*> cells;
    // Half the index of the last column, which centres the row on x = 0: five cells give 2, so at
    // a pitch of 180 they stand at -360, -180, 0, 180 and 360.
    const float middle = static_cast<float>(equation.size() - 1) / 2;
    for (size_t i = 0; i < equation.size(); ++i) {
        const int column = static_cast<int>(i);
        GameObject& cell = Rect(row, "Cell_0_" + std::to_string(column), {side, side},
                                {(static_cast<float>(column) - middle) * pitch, 0});
        CellController& view = board::CellView(cell);
        if (engine::Text* label = view.label.Get()) label->text = equation[i].text;
        auto& demo = cell.AddComponent<OnboardingCell>();
        demo.cellController = &view;
        demo.cellState = equation[i].state;
        // The row comes first and the column second, as in the object's name: the third cell is
        // Cell_0_2 at {0, 2}.
        demo.position = {0, static_cast<float>(column)};
        // The cells are returned in equation order, so an index into the equation, such as kSpotA,
        // also finds its cell.
        cells.push_back(&cell);
    }
    return cells;
}

GameObject& BuildWelcomePage(GameObject& safeArea, engine::Handle<OnBoardingController> pages) {
    GameObject& page = Fill(safeArea, "Welcome");
    Paragraph(page, "Title", "Welcome", {984, 220}, {0, 480}, 72, ColorThemeEnum::Font, true);
    Paragraph(page, "Text", "OnboardingWelcomeText", {900, 420}, {0, 130}, 44, ColorThemeEnum::FontDescription);
    // A smaller row than the tutorial's, 4 * 148 + 128 = 720 wide. It is only a picture, so the
    // returned cells are dropped and nothing is wired to them.
    EquationRow(page, kSolvedLine, 128, 148, -300);
    NextButton(page, pages);
    return page;
}

GameObject& BuildModesPage(GameObject& safeArea, engine::Handle<OnBoardingController> pages) {
    GameObject& page = Fill(safeArea, "Modes");
    Paragraph(page, "Title", "OnboardingModesTitle", {984, 140}, {0, 700}, 72, ColorThemeEnum::Font, true);
    struct Mode {
        const char* name;
        const char* icon;
        const char* title;
        const char* text;
    };
    const Mode modes[] = {{"Classic", "play", "ModeClassic", "ModeClassicText"},
                          {"Daily", "calendar", "DailyChallenge", "ModeDailyText"},
                          {"Endless", "infinity", "Endless", "ModeEndlessText"},
                          {"Quiz", "stopwatch", "Quiz", "ModeQuizText"}};
    // Rows 228 high step down by 252, leaving gaps of 24: their centres are 440, 188, -64 and
    // -316. The last ends at -430, clear of the Next button's top edge at -694; a fifth row would
    // end at -682 and overlap it.
    float y = 440;
    for (const Mode& mode : modes) {
        GameObject& row = Rect(page, mode.name, {984, 228}, {0, y});
        Panel(row, ColorThemeEnum::BackgroundPanels, 24, true).raycastTarget = false;
        Icon(row, "Icon", mode.icon, 96, ColorThemeEnum::Accent, {-390, 0});
        LocalizedLabel(Rect(row, "Name", {760, 72}, {70, 52}), mode.title, 48, ColorThemeEnum::Font, true,
                       engine::TextAnchor::MiddleLeft);
        LocalizedLabel(Rect(row, "Text", {760, 100}, {70, -38}), mode.text, 34, ColorThemeEnum::FontDescription, false,
                       engine::TextAnchor::UpperLeft)
            .wrapping = true;
        y -= 252;
    }
    NextButton(page, pages);
    return page;
}

// A switch on whether the pointer reaches the element, and the tutorial's call on its press: a
// press and not a click, since a drag ends without one.
engine::CanvasGroup& TouchReceiver(GameObject& element, std::function<void()> onPress) {
    auto& receiver = element.AddComponent<engine::CanvasGroup>();
    // The event data is ignored, because the action passed in already belongs to this one element.
    element.AddComponent<engine::EventTrigger>().onPointerDown.Add([onPress](engine::PointerEventData*) { onPress(); });
    return receiver;
}

FingerTutorial& Finger(GameObject& page, const std::string& name, Vector2 element) {
    // The holder is a point without size that keeps the position. The component gets the child
    // image instead, so moving that image leaves the holder where it was put.
    GameObject& holder = Rect(page, name, {0, 0}, {element.x, element.y - kFingerBelow});
    auto& finger = holder.AddComponent<FingerTutorial>();
    engine::Image& image = Picture(holder, "Finger", "finger", {144, 144});
    finger.fingerImage = &image;
    finger.fingerTransform = &image.gameObject();
    // Derived from the component's own default, so the offset of 40 holds if that default changes.
    finger.moveY = finger.moveYDefault - 40;
    return finger;
}

struct DemoBoard {
    std::vector<GameObject*> cells;
    std::vector<GameObject*> tiles;
};

DemoBoard BuildDemoBoard(GameObject& page, engine::Canvas& canvas) {
    DemoBoard board;
    board.cells = EquationRow(page, kEquation, kCellSide, kCellPitch, kBoardY);
    GameObject& tray = Rect(page, "Tray", {kTilePitch * 2, kCellSide}, {0, kTrayY});
    // The order fixes what the tiles mean to the tutorial: tiles[0] is the "4" for the first open
    // cell and tiles[1] is the "7" for the second.
    for (size_t spot : {kSpotA, kSpotB}) {
        // The count of tiles so far numbers and places the slot: the first pass makes Slot1 at x =
        // -100, the second Slot2 at x = 100. This relies on the tile being added at the end of
        // each pass.
        GameObject& slot = Rect(tray, "Slot" + std::to_string(board.tiles.size() + 1), {kCellSide, kCellSide},
                                {board.tiles.empty() ? -kTilePitch / 2 : kTilePitch / 2, 0});
        GameObject& tile = board::TrayTile(slot, kCellSide);
        if (engine::Text* label = tile.GetComponent<CellController>()->label.Get()) label->text = kEquation[spot].text;
        // The demo component works beside the CellInteraction already on the tile, and gets the
        // tutorial's canvas, not the main one, so that the tile stays with this page.
        auto& demo = tile.AddComponent<OnboardingCellInteraction>();
        demo.mainCanvas = &canvas;
        demo.cellInteraction = tile.GetComponent<CellInteraction>();
        board.tiles.push_back(&tile);
    }
    return board;
}

// The tutorial on a canvas of its own: a tile carried or placed lies on it, and goes with it when
// the page is left.
GameObject& BuildTutorialPage(engine::Scene& scene, engine::Handle<OnBoardingController> pages) {
    // This page adds no backdrop of its own; the one on the main canvas serves behind it.
    GameObject& page = scene.CreateRoot("Tutorial");
    auto& canvas = page.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 1;
    auto& tutorial = page.AddComponent<TutorialController>();
    engine::Handle<TutorialController> steps(&tutorial);
    GameObject& area = SafeArea(page);

    const char* const stepKeys[] = {"TutorialStep1", "TutorialStep2", "TutorialStep3"};
    const char* const descriptionKeys[] = {"TutorialSelectSpot", "TutorialTapTile", "TutorialDragTile"};
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        // The three step texts share one rectangle, and so do the three descriptions. Shown
        // together they would overprint each other, so the controller gets them as lists in step
        // order.
        tutorial.steps.emplace_back(
            &Paragraph(area, "Step" + number, stepKeys[i], {984, 80}, {0, 720}, 40, ColorThemeEnum::Accent, true));
        tutorial.descriptions.emplace_back(&Paragraph(area, "Description" + number, descriptionKeys[i], {940, 200},
                                                      {0, 540}, 48, ColorThemeEnum::Font, true));
    }

    DemoBoard board = BuildDemoBoard(area, canvas);
    // Of the two open cells, only this one gets a touch receiver; the "7" cell has none.
    GameObject& spotA = *board.cells[kSpotA];
    tutorial.cell1 = &TouchReceiver(spotA, [steps] {
        if (TutorialController* t = steps.Get()) t->SelectCell();
    });
    tutorial.guessCell1 = &TouchReceiver(*board.tiles[0], [steps] {
        if (TutorialController* t = steps.Get()) t->SelectGuessCell1();
    });
    tutorial.guessCell2 = &TouchReceiver(*board.tiles[1], [steps] {
        if (TutorialController* t = steps.Get()) t->SelectGuessCell2();
    });
    // A press comes at the start of a drag and says nothing of where the tile ends, so the
    // controller also gets the "7" tile's CellInteraction.
    tutorial.cellCheck = board.tiles[1]->GetComponent<CellInteraction>();

    // The 2 is the middle column of the five-cell row, so this repeats EquationRow's formula and
    // gives x = 0 for kSpotA. A longer or shorter equation needs a new middle here. The other two
    // fingers use the slots' x of -100 and 100.
    tutorial.finger00 = &Finger(area, "Finger00", {(static_cast<float>(kSpotA) - 2) * kCellPitch, kBoardY});
    tutorial.finger01 = &Finger(area, "Finger01", {-kTilePitch / 2, kTrayY});
    tutorial.finger02 = &Finger(area, "Finger02", {kTilePitch / 2, kTrayY});

    GameObject& howToPlay = Rect(area, "HowToPlay", {984, 360}, {0, -430});
    Panel(howToPlay, ColorThemeEnum::BackgroundPanels, 24, true).raycastTarget = false;
    Paragraph(howToPlay, "Title", "HowToPlayTitle", {900, 80}, {0, 118}, 56, ColorThemeEnum::Font, true);
    Paragraph(howToPlay, "Text", "HowToPlay", {900, 220}, {0, -46}, 36, ColorThemeEnum::FontDescription);
    howToPlay.SetActive(false);
    tutorial.howToPlayPanel = &howToPlay;

    // Takes the descriptions' place, with the same centre and height and a little more width, so
    // the two are not meant to be read at once. Like the how-to-play panel it starts hidden.
    GameObject& congratulations = Rect(area, "Congratulations", {984, 200}, {0, 540});
    Panel(congratulations, ColorThemeEnum::BackgroundPanels, 24, true).raycastTarget = false;
    congratulations.AddComponent<engine::CanvasGroup>();
    Paragraph(congratulations, "Title", "TutorialWellDone", {900, 120}, {0, 0}, 64, ColorThemeEnum::Accent, true);
    congratulations.SetActive(false);
    tutorial.completionWindow = &congratulations;

    NextButton(area, pages);
    return page;
}
}  // namespace

void BuildOnboardingScene(engine::Scene& scene) {
    board::IgnoreSameLayerContacts();
    GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Backdrop(root);
    GameObject& safeArea = SafeArea(root);
    // The controller must exist before the pages, since each Next button captures a handle to it.
    auto& controller = root.AddComponent<OnBoardingController>();
    engine::Handle<OnBoardingController> pages(&controller);

    GameObject& welcome = BuildWelcomePage(safeArea, pages);
    GameObject& tutorial = BuildTutorialPage(scene, pages);
    GameObject& modes = BuildModesPage(safeArea, pages);
    // This list, not the order of building, sets the pages' order in the controller. Each page is
    // built in full first and then switched off unless it is the welcome page.
    for (GameObject* page : {&welcome, &tutorial, &modes}) {
        controller.pages.emplace_back(page);
        page->SetActive(page == &welcome);
    }
}

}  // namespace scenes
