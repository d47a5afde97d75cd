// The endless mode and the quiz in the scene "Game".
#include "board/GameController.h"
#include "board/GameTimerController.h"
#include "board/HeartController.h"
#include "board/HintController.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "modes/BuyLife.h"
#include "modes/GameWin.h"
#include "modes/EndlessModeController.h"
#include "modes/QuizAnswerButton.h"
#include "modes/QuizController.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiKit.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;
using engine::Vector2;

const char* kHeartColour = "#F0445A";
const char* kCoinColour = "#F5B400";
constexpr float kAnswerButtonY = -480;

// A caption over a number, as the heads-up panels show their figures; the number's label is returned.
engine::Text& Figure(GameObject& parent, const std::string& name, const std::string& captionKey, Vector2 size, Vector2 position) {
    GameObject& figure = Rect(parent, name, size, position);
    // The caption hangs 30 below the top edge whatever the height: with 132 its centre is at 132 /
    // 2 - 30 = 36. The value stays at -18, so a taller figure widens the gap between the two.
    LocalizedLabel(Rect(figure, "Caption", {size.x, 44}, {0, size.y / 2 - 30}), captionKey, 32, ColorThemeEnum::FontDescription);
    return Label(Rect(figure, "Value", {size.x, 72}, {0, -18}), "0", 56, ColorThemeEnum::Font, true);
}

// One heart of the row: its outline, and the full heart over it that a loss fades.
HeartController& Heart(GameObject& row, int index, float x) {
    GameObject& heart = Rect(row, "Heart_" + std::to_string(index), {88, 88}, {x, 0});
    Icon(heart, "Empty", "heart_outline", 80, Hex(kHeartColour));
    engine::Image& full = Icon(heart, "Full", "heart", 80, Hex(kHeartColour));
    auto& controller = heart.AddComponent<HeartController>();
    // The controller gets just the full picture; the outline is not handed over and stays as the
    // mark of a lost heart.
    controller.fullHeart = &full.gameObject();
    return controller;
}

// Adds an action to a button that another builder made, here the result buttons of GameWin. An
// empty handle is skipped silently; a filled one must lead to an object with a Button, as the
// component is used unchecked. The action is kept for later clicks, so it must own or be outlived
// by what it uses.
void OnClick(const engine::Handle<GameObject>& button, std::function<void()> action) {
    if (GameObject* object = button.Get()) object->GetComponent<engine::Button>()->onClick.Add(std::move(action));
}

// Builds the two dialogs of the endless mode on a canvas of their own, leaves both hidden and
// gives their layers to the controller, so that it can show them during a run.
void BuildEndlessPanels(engine::Scene& scene, EndlessModeController& endless, GameController& game) {
    GameObject& root = scene.CreateRoot("Endless");
    // Over the pause card, under the result.
    root.AddComponent<engine::Canvas>().sortingOrder = 15;

    GameObject& life = Dialog(root, "LifeLost", {760, 680});
    LocalizedLabel(Rect(life, "Title", {700, 90}, {0, 260}), "HeartLost", 56, ColorThemeEnum::Font, true);
    LocalizedLabel(Rect(life, "Message", {680, 150}, {0, 125}), "HeartLostMessage", 40, ColorThemeEnum::FontDescription)
        .wrapping = true;
    endless.stageLifeLabel = &Figure(life, "Stage", "Stage", {300, 132}, {-170, -45});
    endless.scoreLifeLabel = &Figure(life, "Score", "Score", {300, 132}, {170, -45});
    // Dialog returns the card; the layer around it is the parent. The whole layer is switched, not
    // the card, so nothing of the dialog is left on the screen.
    GameObject* lifeLayer = life.parent();
    // The layer pointer is captured by value because the click comes long after this function has
    // returned; the object itself belongs to the scene.
    TextButton(life, "Continue", "Continue", {600, 132}, {0, -240}, true, [lifeLayer] { lifeLayer->SetActive(false); });
    lifeLayer->SetActive(false);
    endless.lifePanel = lifeLayer;

    // No close button: the run goes on with a bought heart, or ends on giving up.
    GameObject& over = Dialog(root, "GameOver", {800, 920});
    GameObject* overLayer = over.parent();
    auto& buy = overLayer->AddComponent<BuyLife>();
    buy.gameOverPanel = overLayer;
    buy.gameController = &game;
    BuyLife* buyLife = &buy;
    LocalizedLabel(Rect(over, "Title", {740, 90}, {0, 370}), "OutOfHearts", 56, ColorThemeEnum::Font, true);
    Icon(over, "Heart", "heart_outline", 112, Hex(kHeartColour), {0, 250});
    LocalizedLabel(Rect(over, "Message", {700, 160}, {0, 110}), "OutOfHeartsMessage", 40, ColorThemeEnum::FontDescription)
        .wrapping = true;
    engine::Button& coins = TextButton(over, "BuyForCoins", "BuyHeart", {640, 132}, {0, -40}, true, [buyLife] { buyLife->TryToBuy(); });
    // Shifted left to make room in the 640 wide button: the coin covers 92 to 148 and the price
    // 160 to 280, short of the edge at 320.
    engine::RectTransform::Of(*coins.gameObject().FindChild("Label")).SetAnchoredPosition({-90, 0});
    Icon(coins.gameObject(), "Coin", "coin", 56, Hex(kCoinColour), {120, 0});
    // The price is turned into text once, here, so a lifeCost changed after the scene is built
    // would not show.
    Label(Rect(coins.gameObject(), "Price", {120, 132}, {220, 0}), std::to_string(buy.lifeCost), 44, Hex("#FFFFFF"), true);
    engine::Button& ad = TextButton(over, "BuyForAd", "HeartForAd", {640, 132}, {0, -200}, false, [buyLife] { buyLife->GiveLifeForAd(); });
    engine::RectTransform::Of(*ad.gameObject().FindChild("Label")).SetAnchoredPosition({40, 0});
    Icon(ad.gameObject(), "Ad", "play", 56, ColorThemeEnum::Accent, {-240, 0});
    EndlessModeController* mode = &endless;
    TextButton(over, "GiveUp", "GiveUp", {640, 132}, {0, -360}, false, [mode] { mode->GiveUp(); });
    overLayer->SetActive(false);
    endless.gameFailedPanel = overLayer;
}
}  // namespace

void BuildEndlessMode(engine::Scene& scene, const GameSceneParts& parts) {
    auto& endless = parts.root.CreateChild("EndlessModeController").AddComponent<EndlessModeController>();
    endless.gameController = &parts.game;
    endless.timerPanel = &parts.timer.gameObject();
    endless.answerRightSound = GameSceneSounds().right;
    endless.answerWrongSound = GameSceneSounds().wrong;

    GameObject& panel = Rect(parts.safeArea, "EndlessPanel", {984, 132}, {0, -880});
    Panel(panel, ColorThemeEnum::BackgroundPanels, 24, true);
    endless.stageLabel = &Figure(panel, "Stage", "Stage", {300, 132}, {-330, 0});
    endless.scoreLabel = &Figure(panel, "Score", "Score", {300, 132}, {330, 0});
    GameObject& hearts = Rect(panel, "Hearts", {300, 132});
    // Places the hearts at -96, 0 and 96; at 88 wide they leave gaps of 8. They are stored from
    // left to right.
    for (int i = 0; i < 3; ++i) endless.hearts.push_back(&Heart(hearts, i, static_cast<float>(i - 1) * 96));
    endless.panel = &panel;
    endless.heartsPanel = &hearts;

    EndlessModeController* mode = &endless;
    engine::Button& answer =
        TextButton(parts.safeArea, "Answer", "CheckBoard", {600, 132}, {0, kAnswerButtonY}, true, [mode] { mode->SubmitAnswer(); });
    endless.buttonAnswerCanvasGroup = &answer.gameObject().AddComponent<engine::CanvasGroup>();
    BuildEndlessPanels(scene, endless, parts.game);
    // Both buttons were built without an action, so the end screen has to exist before this runs.
    // The pointer to the mode is copied into the two lambdas.
    OnClick(parts.win.buttonNextStage, [mode] { mode->NextStage(); });
    OnClick(parts.win.buttonNewGameEndless, [mode] { mode->NewEndlessGame(); });
}

void BuildQuizMode(const GameSceneParts& parts) {
    auto& quiz = parts.root.CreateChild("QuizController").AddComponent<QuizController>();
    quiz.gameController = &parts.game;
    quiz.timerSound = GameSceneSounds().countdown;
    quiz.hintButton = &parts.hint.gameObject();
    QuizController* run = &quiz;
    OnClick(parts.win.buttonNewGameQuiz, [run] { run->NewGameQuiz(); });
    // Read from the game at this moment: the board area and the generation panel have to be built
    // first, or the list would hold empty entries.
    quiz.boardPieces = {parts.game.gridContent, parts.game.hiddenCellsContent, parts.game.generationPanel, &parts.sort,
                        &parts.timer.gameObject()};

    GameObject& score = Rect(parts.topBar, "QuizScore", {360, 132});
    quiz.quizScoreLabel = &Figure(score, "Score", "Score", {360, 132}, {});
    quiz.quizScorePanel = &score;

    GameObject& screen = Rect(parts.safeArea, "Quiz", {984, 1560}, {0, -60});
    quiz.canvas = &screen;
    quiz.timer = &ProgressBar(screen, "TimeBar", {984, 36}, {0, 700}, ColorThemeEnum::AccentInactive, ColorThemeEnum::Accent);

    GameObject& question = Rect(screen, "Question", {984, 400}, {0, 380});
    Panel(question, ColorThemeEnum::BackgroundPanels, 24, true);
    quiz.quizLabel = &OneLine(Label(Rect(question, "Equation", {920, 360}), "", 96, ColorThemeEnum::Font, true), 40);

    // Two columns and two rows: tiles 468 wide at -246 and 246 leave 246 - 234 = 12 on both sides
    // of the middle, a gap of 24. Rows 310 apart leave 30 between tiles 280 high.
    const Vector2 places[] = {{-246, -60}, {246, -60}, {-246, -370}, {246, -370}};
    for (int i = 0; i < 4; ++i) {
        GameObject& object = Rect(screen, "Answer_" + std::to_string(i), {468, 280}, places[i]);
        Panel(object, ColorThemeEnum::BackgroundPanels, 24, true);
        auto& button = object.AddComponent<QuizAnswerButton>();
        button.canvasGroupMain = &object.AddComponent<engine::CanvasGroup>();
        GameObject& highlight = Fill(object, "Highlight");
        // Lies over the whole tile; as it is no raycast target, it leaves the touches to the
        // tile's own panel.
        Panel(highlight, Tone::Pair(Hex("#E3ECFF"), Hex("#2B3A5C")), 24).raycastTarget = false;
        auto& group = highlight.AddComponent<engine::CanvasGroup>();
        group.alpha = 0;
        button.canvasGroup = &group;
        button.label = &Label(Fill(object, "Value"), "0", 80, ColorThemeEnum::Accent, true);
        QuizAnswerButton* answer = &button;
        object.AddComponent<engine::Button>().onClick.Add([answer] { answer->SetAnswer(); });
        // Press and release are followed apart from the click: SetAnswer runs on the click,
        // PointerDown and PointerUp on the two halves of the touch, whose event data is not used.
        auto& trigger = object.AddComponent<engine::EventTrigger>();
        trigger.onPointerDown.Add([answer](engine::PointerEventData*) { answer->PointerDown(); });
        trigger.onPointerUp.Add([answer](engine::PointerEventData*) { answer->PointerUp(); });
        quiz.buttons.push_back(answer);
    }
}

}  // namespace scenes
