/*
 * Builds the scene "Game" in code: the canvas with top bar, board, tray and generation cover, the
 * overlay with pause card, settings and restart prompt, and the end screen; the endless and quiz
 * modes then add their parts. The builders share one GameController, whose fields they fill with
 * the objects they create and from which later builders read, so their order matters. Buttons
 * reach the controllers through lambdas that hold pointers or references to components living in
 * the scene. Dialogs that are not needed at the start are built complete and then switched off.
 */
#include "board/GameController.h"
#include "board/GameTimerController.h"
#include "board/HintController.h"
#include "board/PauseWidgets.h"
#include "core/Assets.h"
#include "core/SceneLoader.h"
#include "devtools/GameErrorLogger.h"
#include "engine/AudioClip.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "modes/GameWin.h"
#include "scenes/BoardViews.h"
#include "scenes/EditorData.h"
#include "scenes/GameSceneParts.h"
#include "scenes/GameScenes.h"
#include "scenes/SettingsKit.h"
#include "scenes/UiKit.h"
#include "ui/CurrencyController.h"
#include "ui/InputBlockController.h"
#include "ui/SceneController.h"
#include "ui/UpdateDifficultyName.h"

namespace scenes {

// The sounds are loaded on the first call and kept until the program ends; later calls return the
// same object. Should a load throw, the static stays unset and the next call starts over.
const GameSounds& GameSceneSounds() {
    static const GameSounds sounds = [] {
        const std::filesystem::path folder = Assets::Folder() / "sounds";
        auto sound = [&folder](const char* file, engine::Vector2 pitch = {0.95f, 1.05f}) {
            return SimpleSound{engine::AudioClip::LoadWav((folder / file).string()), 1, pitch};
        };
        // Filled by position, so the files must stand in the order of the fields of GameSounds;
        // two of them swapped would still compile and play at the wrong moment.
        return GameSounds{sound("place.wav"), sound("swap.wav"),  sound("hint.wav"),     sound("win.wav"),
                          sound("right.wav"), sound("wrong.wav"), sound("countdown.wav", {1, 1})};
    }();
    return sounds;
}

namespace {
using namespace scenes::ui;
using engine::GameObject;
using engine::Vector2;

constexpr float kBoardSide = 984;
// Sizes the tray's cells and the tiles alike, so that a tile fills its cell.
constexpr float kTileSide = 104;
constexpr float kBoardY = 228;

// The three templates are plain functions that BuildBoardArea gives to the game. They furnish an
// object passed to them instead of creating one.
void ActiveCellTemplate(GameObject& cell) { board::CellView(cell); }

void EmptySlotTemplate(GameObject& slot) { engine::RectTransform::Of(slot); }

void TileTemplate(GameObject& placeholder) {
    engine::RectTransform::Of(placeholder);
    board::TrayTile(placeholder, kTileSide);
}

// What later builders need from the top bar. The pointers own nothing: the objects belong to the
// scene, and this bundle is gone once the scene is built.
struct TopBar {
    GameTimerController* timer;
    PauseIcon* pause;
    HintController* hint;
    engine::Button* restart;
    engine::GameObject* bar;
    engine::GameObject* sort;
};

// Builds the bar from left to right: pause, restart, clock, sort and hint, at -426, -270, 0, 270
// and 426. Pause and hint are made with an empty action and bound afterwards, because their
// actions need a component that sits on the button itself.
TopBar BuildTopBar(GameObject& safeArea, GameController& game) {
    GameObject& bar = Rect(safeArea, "TopBar", {984, 132}, {0, kTopBarY});
    engine::Button& pause = IconButton(bar, "Pause", "pause", {-426, 0}, {});
    PauseIcon* pauseIcon = &pause.gameObject().AddComponent<PauseIcon>();
    pauseIcon->icon = pause.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
    pause.onClick.Add([pauseIcon] { pauseIcon->ChangePause(); });

    // No action yet: the prompt it opens is built in BuildOverlays, which binds the button.
    engine::Button& restart = IconButton(bar, "Restart", "restart", {-270, 0}, {});

    GameObject& clock = Rect(bar, "Clock", {300, 132}, {0, 0});
    auto& timer = clock.AddComponent<GameTimerController>();
    timer.canvasGroup = &clock.AddComponent<engine::CanvasGroup>();
    timer.timerText = &Label(clock, "00:00", 64, ColorThemeEnum::Font, true);
    // Not under the clock's own group: the name stays when the clock is switched off.
    GameObject& difficulty = Rect(bar, "Difficulty", {300, 44}, {0, -88});
    difficulty.AddComponent<UpdateDifficultyName>().label = &Label(difficulty, "", 32, ColorThemeEnum::FontDescription);

    engine::Button& sort = IconButton(bar, "Sort", "arrow_right", {270, 0}, [&game] { game.ChangeOrder(); });
    // IconButton brings an icon with it; it is switched off and the text "1-9" takes its place, so
    // the picture named above is not seen on this button.
    sort.gameObject().FindChild("Icon")->SetActive(false);
    Label(Fill(sort.gameObject(), "Label"), "1-9", 40, ColorThemeEnum::Accent, true);

    engine::Button& hint = IconButton(bar, "Hint", "hint", {426, 0}, {});
    HintController* controller = &hint.gameObject().AddComponent<HintController>();
    controller->hintImage = hint.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
    controller->hintActive = "hint";
    controller->hintInactive = "hint";
    controller->usageSound = GameSceneSounds().hint;
    hint.onClick.Add([controller] { controller->TryUseHint(); });
    GameObject& badge = Rect(hint.gameObject(), "Count", {64, 64}, {52, 52});
    Panel(badge, ColorThemeEnum::Accent, 32);
    controller->hintsBadge = &badge;
    controller->hintsCount = &Label(Fill(badge, "Label"), "0", 36, Hex("#FFFFFF"), true);
    GameObject& coins = Rect(hint.gameObject(), "Coins", {150, 56}, {0, -100});
    Panel(coins, ColorThemeEnum::BackgroundPanels, 28, true);
    Icon(coins, "Coin", "coin", 40, Hex("#F5B400"), {-40, 0});
    // Taken from the controller's cost while building, so the text does not follow a later change.
    Label(Rect(coins, "Price", {90, 56}, {22, 0}), std::to_string(controller->cost), 36, ColorThemeEnum::Font, true);
    controller->coinsPanel = &coins;
    return {&timer, pauseIcon, controller, &restart, &bar, &sort.gameObject()};
}

// Builds the grid and the tray and gives them to the game together with the templates and the
// canvas. It has to run before BuildGameWin and BuildQuizMode, which copy the grid and the tray
// out of the game's fields.
void BuildBoardArea(GameObject& safeArea, GameController& game, engine::Canvas& canvas) {
    engine::GridLayoutGroup& grid = board::BoardGrid(safeArea, "Board", kBoardSide, kBoardY);
    GameObject& board = grid.gameObject();
    game.gridLayout = &grid;
    game.gridContent = &board;

    GameObject& tray = Rect(safeArea, "Tray", {kBoardSide, 600}, {0, -600});
    auto& trayGrid = tray.AddComponent<engine::GridLayoutGroup>();
    trayGrid.cellSize = {kTileSide, kTileSide};
    trayGrid.spacing = {18, 18};
    trayGrid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Eight tiles need 8 * 104 + 7 * 18 = 958 and fit into the tray's 984; a ninth would need
    // 1080. Five rows take 5 * 104 + 4 * 18 = 592 of the height of 600.
    trayGrid.constraintCount = 8;
    trayGrid.childAlignment = engine::TextAnchor::UpperCenter;
    game.hiddenCellsGridLayout = &trayGrid;
    game.hiddenCellsContent = &tray;

    game.activeCellTemplate = ActiveCellTemplate;
    game.emptySlotTemplate = EmptySlotTemplate;
    game.tileTemplate = TileTemplate;
    game.mainCanvas = &canvas;
}

// Covers the canvas while a board is being made; the game gets the panel and its two labels to
// switch and fill. The failure dialog is a child of the panel, so it can be seen only while the
// panel itself is active.
void BuildGenerationPanel(GameObject& root, GameController& game) {
    GameObject& panel = Fill(root, "Generation");
    Panel(panel, ColorThemeEnum::Background, 0);
    Spinner(panel, "Spinner", 120, {0, 200});
    LocalizedLabel(Rect(panel, "Title", {900, 100}, {0, 60}), "BuildingBoard", 56, ColorThemeEnum::Font, true);
    // Coloured by the board's generation status.
    game.labelOperatorsCount = &Label(Rect(panel, "Status", {900, 80}, {0, -40}), "", 32, Hex("#6B7280"));
    GameObject& rules = Rect(panel, "RulesError", {900, 80}, {0, -120});
    game.labelRulesError = &LocalizedLabel(rules, "RulesError", 32, Hex("#E5484D"));
    rules.SetActive(false);
    game.generationPanel = &panel;

    GameObject& failed = Dialog(panel, "Failed", {760, 440});
    FittedText(LocalizedLabel(Rect(failed, "Message", {700, 160}, {0, 80}), "BoardsFailed", 44, ColorThemeEnum::Font, true));
    // The way out when no board could be made: back to the menu without a call to Save, unlike the
    // Menu button of the pause card.
    TextButton(failed, "Menu", "Menu", {600, 132}, {0, -110}, true,
               [] { SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single); });
    failed.parent()->SetActive(false);
    game.generationFailedPanel = failed.parent();
}

// Over the pause card: the board's settings, changed at once; leaving resumes the game.
void BuildSettingsPanel(GameObject& root, engine::Button& gear) {
    GameObject& card = CoveringDialog(root, "GameSettings", {840, 760});
    GameObject& layer = *card.parent();
    LocalizedLabel(Rect(card, "Title", {700, 100}, {0, 290}), "Settings", 72, ColorThemeEnum::Font, true);
    SwitchRow(card, "Timer", "SettingTimer", SettingType::Timer, 744, {0, 150});
    SwitchRow(card, "LargeFont", "SettingLargeFont", SettingType::LargeFont, 744, {0, 20});
    DivisionSwitchRow(card, "Division", "SettingDivisionSign", 744, {0, -110});
    auto* exit = &layer.AddComponent<GameSettingsController>();
    GameObject* panel = &layer;
    // Hides the layer first and then calls OnExit. Both pointers are captured by value, since the
    // locals are gone by the time of the click.
    TextButton(card, "Resume", "Resume", {600, 132}, {0, -270}, true, [panel, exit] {
        panel->SetActive(false);
        exit->OnExit();
    });
    gear.onClick.Add([panel] { panel->SetActive(true); });
    layer.SetActive(false);
}

// Builds the pause card, the settings, the restart prompt and the input blocker on one canvas, in
// that order, so that the later ones lie over the earlier. Sorting order 10 keeps them under the
// endless dialogs at 15 and the end screen at 20.
void BuildOverlays(engine::Scene& scene, GameController& game, engine::Button& restart) {
    GameObject& root = scene.CreateRoot("Overlay");
    root.AddComponent<engine::Canvas>().sortingOrder = 10;

    // On the root and not on the card, because the root stays active while the card is switched
    // off.
    auto& pausePanel = root.AddComponent<PausePanel>();
    GameObject& card = Dialog(root, "Paused", {760, 760});
    GameObject& paused = *card.parent();
    pausePanel.panel = &paused;
    LocalizedLabel(Rect(card, "Title", {460, 100}, {0, 300}), "Pause", 72, ColorThemeEnum::Font, true);
    // The difficulty being played: one badge per difficulty, each shown only for its own.
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Insane}) {
        // The badges share one place under the title and DifficultyText picks the one to show. A
        // new difficulty has to join the list above, or the card shows no name for it.
        GameObject& badge = Rect(card, std::string(EnumName(difficulty)), {460, 48}, {0, 228});
        LocalizedLabel(badge, DifficultyKey(difficulty), 32, ColorThemeEnum::FontDescription);
        badge.AddComponent<DifficultyText>().difficulty = difficulty;
    }
    // Bound in BuildSettingsPanel, once the layer it opens exists.
    engine::Button& gear = IconButton(card, "Settings", "gear", {290, 290}, {});
    PausePanel* panel = &pausePanel;
    TextButton(card, "Resume", "Resume", {600, 132}, {0, 120}, true, [panel] { panel->Unpause(); });
    TextButton(card, "Menu", "Menu", {600, 132}, {0, -40}, false, [&game] {
        // Saved before the load, because a Single load replaces this scene and the GameController
        // with it.
        game.Save();
        SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single);
    });
    GameObject& layoutTitle = Rect(card, "LayoutTitle", {700, 60}, {0, -150});
    LocalizedLabel(layoutTitle, "BoardLayout", 32, ColorThemeEnum::FontDescription);
    engine::Button& previous = IconButton(card, "PreviousLayout", "arrow_left", {-150, -260}, [&game] { game.ChangeMap(false); });
    engine::Button& next = IconButton(card, "NextLayout", "arrow_right", {150, -260}, [&game] { game.ChangeMap(true); });
    pausePanel.layoutControls = {&layoutTitle, &previous.gameObject(), &next.gameObject()};
    paused.SetActive(false);
    BuildSettingsPanel(root, gear);

    // Opening the prompt pauses the game, which shows the pause card: the prompt hides it.
    GameObject& prompt = CoveringDialog(root, "RestartPrompt", {760, 440});
    GameObject& promptLayer = *prompt.parent();
    FittedText(LocalizedLabel(Rect(prompt, "Title", {700, 160}, {0, 110}), "RestartQuestion", 44, ColorThemeEnum::Font, true));
    GameObject* promptObject = &promptLayer;
    TextButton(prompt, "Yes", "Restart", {300, 132}, {-170, -100}, true, [&game] { game.RestartMap(true); });
    TextButton(prompt, "No", "Cancel", {300, 132}, {170, -100}, false, [&game, promptObject] {
        promptObject->SetActive(false);
        game.CloseAskingPrompt();
    });
    promptLayer.SetActive(false);
    // The prompt is shown before the game is told, so it already covers the card when the pause
    // brings that up.
    restart.onClick.Add([&game, promptObject] {
        promptObject->SetActive(true);
        game.AskIfWantToRestart();
    });

    // Invisible; takes the touches only while a mode blocks them.
    GameObject& blocker = Fill(root, "InputBlock");
    auto& block = blocker.AddComponent<InputBlockController>();
    block.blockImage = &Panel(blocker, engine::Color{0, 0, 0, 0}, 0);
    // Off at the start: a transparent image still takes touches as long as it is a raycast target,
    // so this flag and not the colour decides whether input gets through.
    block.blockImage->raycastTarget = false;
}

// One row of the result panel: its caption at the left, its value at the right.
GameWin::WinStatistics StatisticsRow(GameObject& rows, const std::string& name, WinStatisticsType type,
                                     const std::string& captionKey, std::vector<GameType> allowedGameTypes) {
    GameObject& row = Rect(rows, name, {840, 72});
    Panel(row, ColorThemeEnum::Background, 16);
    GameWin::WinStatistics statistics;
    statistics.type = type;
    statistics.panel = &row;
    // Caption and value both end 24 short of the row's edges at -420 and 420: -156 - 240 = -396
    // and 236 + 160 = 396.
    statistics.label = &LocalizedLabel(Rect(row, "Caption", {480, 72}, {-156, 0}), captionKey, 40,
                                       ColorThemeEnum::FontDescription, false, engine::TextAnchor::MiddleLeft);
    statistics.value = &Label(Rect(row, "Value", {320, 72}, {236, 0}), "", 44, ColorThemeEnum::Font, true,
                              engine::TextAnchor::MiddleRight);
    statistics.allowedGameTypes = std::move(allowedGameTypes);
    return statistics;
}

// Makes the rows in one column and notes for which game types each is meant. The height fits the
// longest set, the four endless rows: 4 * 72 + 3 * 8 = 312 of 320. The two board rows take 152 and
// the three quiz rows 232, centred in the same space.
void BuildStatisticsRows(GameObject& card, GameWin& win) {
    GameObject& rows = Rect(card, "Statistics", {840, 320}, {0, 416});
    win.statisticsPanel = &rows.AddComponent<engine::CanvasGroup>();
    auto& column = rows.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 8;
    column.childAlignment = engine::TextAnchor::MiddleCenter;
    const std::vector<GameType> boards = {GameType::NewGame, GameType::Continue, GameType::DEV, GameType::Daily};
    const std::vector<GameType> endless = {GameType::NewEndless, GameType::Endless};
    const std::vector<GameType> quiz = {GameType::Quiz};
    // The rows are created in the order written, as a braced list is evaluated from left to right;
    // that is also their order in the column.
    win.allStatistics = {
        StatisticsRow(rows, "Difficulty", WinStatisticsType::Difficulty, "Difficulty", boards),
        StatisticsRow(rows, "Time", WinStatisticsType::Time, "Time", boards),
        StatisticsRow(rows, "Stage", WinStatisticsType::Stage, "Stage", endless),
        StatisticsRow(rows, "Score", WinStatisticsType::Score, "Score", endless),
        StatisticsRow(rows, "CurrentRanking", WinStatisticsType::CurrentRanking, "BestScore", endless),
        StatisticsRow(rows, "TopRanking", WinStatisticsType::TopRanking, "TopScore", endless),
        StatisticsRow(rows, "CorrectAnswers", WinStatisticsType::CorrectAnswers, "CorrectAnswers", quiz),
        StatisticsRow(rows, "WrongAnswers", WinStatisticsType::WrongAnswers, "WrongAnswers", quiz),
        StatisticsRow(rows, "QuizScore", WinStatisticsType::QuizScore, "Score", quiz),
    };
}

// The result buttons in one row; the ones of the end screen show, laid out when the panel shows.
void BuildResultButtons(GameObject& card, GameWin& win, GameController& game) {
    // Wide enough for two buttons, 432 + 24 + 432 = 888; a third one shown at the same time would
    // not fit.
    GameObject& row = Rect(card, "Buttons", {888, 132}, {0, -680});
    win.horizontalLayout = &engine::RectTransform::Of(row);
    win.buttonsPanelWin = &row.AddComponent<engine::CanvasGroup>();
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 24;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    GameWin* end = &win;
    const Vector2 size{432, 132};
    win.buttonNextPage = &TextButton(row, "Next", "Next", size, {}, true, [end] { end->ShowCoinsPage(); }).gameObject();
    win.buttonMainMenu = &TextButton(row, "MainMenu", "MainMenu", size, {}, false, [] {
        SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single);
    }).gameObject();
    win.buttonNewGame = &TextButton(row, "NewGame", "NewGame", size, {}, true, [] {
        // Additive opens the choice of difficulty while this scene stays loaded; the main menu
        // button above replaces it.
        SceneLoader::Instance().OpenScene(ScenesData::SelectDifficulty, engine::LoadSceneMode::Additive);
    }).gameObject();
    // Bound by the endless and quiz modes.
    win.buttonNextStage = &TextButton(row, "NextStage", "NextStage", size, {}, true, {}).gameObject();
    win.buttonNewGameEndless = &TextButton(row, "NewGameEndless", "NewRun", size, {}, true, {}).gameObject();
    win.buttonNewGameQuiz = &TextButton(row, "NewGameQuiz", "NewQuiz", size, {}, true, {}).gameObject();
    // Next is left out of the list, so it is the one button showing at first. The others stay off
    // until the end screen needs them.
    for (GameObject* later : {win.buttonMainMenu.Get(), win.buttonNewGame.Get(), win.buttonNextStage.Get(),
                              win.buttonNewGameEndless.Get(), win.buttonNewGameQuiz.Get()})
        later->SetActive(false);
    win.mainGrid = game.gridContent;
    win.gridLayout = game.gridLayout;
}

void BuildCelebration(GameObject& card, GameWin& win) {
    GameObject& stars = Rect(card, "Celebration", {320, 96}, {0, 716});
    const Tone gold = Hex("#F5B400");
    // The stars stand on one line: the small ones reach down to -8 - 28 = -36 and the big one to 4
    // - 40 = -36.
    Icon(stars, "Left", "star", 56, gold, {-96, -8});
    Icon(stars, "Centre", "star", 80, gold, {0, 4});
    Icon(stars, "Right", "star", 56, gold, {96, -8});
    win.celebrationAnimation = &stars;
}

// The balance the end screen pays into, beside the stars.
void BuildBalance(GameObject& card) {
    GameObject& balance = Rect(card, "Coins", {200, 72}, {336, 716});
    Panel(balance, ColorThemeEnum::Background, 36);
    Icon(balance, "Coin", "coin", 48, Hex("#F5B400"), {-58, 0});
    auto& label = balance.AddComponent<CurrencyController>();
    label.currencyType = Currency::Coins;
    label.valueLabel = &Label(Rect(balance, "Value", {120, 72}, {26, 0}), "0", 40, ColorThemeEnum::Font, true);
}

// Builds the second page of the end screen, opened by the Next button. It is a sibling of the win
// panel, so one can be switched without the other. Coin, glow and counter are placed from the
// start positions held in GameWin, so a new starting point is set there and not here.
void BuildCoinsPage(GameObject& root, GameWin& win) {
    GameObject& page = Fill(root, "CoinsPage");
    Panel(page, ColorThemeEnum::Background, 0);
    win.coinsPanel = &page;
    win.coinsPanelCanvasGroup = &page.AddComponent<engine::CanvasGroup>();
    GameObject& area = SafeArea(page);
    GameObject& centre = Rect(area, "Centre", {984, 1200}, {0, 120});

    const engine::Vector2 coinPlace{win.coinsImageStart.x, win.coinsImageStart.y};
    engine::Image& glow = Icon(centre, "Glow", "rays", 760, Tone::Pair(engine::Color{0.96f, 0.71f, 0, 0.3f},
                                                                 engine::Color{0.96f, 0.71f, 0, 0.22f}), coinPlace);
    win.background = &glow.gameObject();
    win.backgroundCanvasGroup = &glow.gameObject().AddComponent<engine::CanvasGroup>();

    // On a disc of the page's colour, so the glow does not show through the coin's cut-outs.
    GameObject& coin = Rect(centre, "Coin", {320, 320});
    // A radius of 130 on a square of 260 makes a circle, which stays 30 inside the rim of the 320
    // wide coin.
    Panel(Rect(coin, "Disc", {260, 260}), ColorThemeEnum::Background, 130).raycastTarget = false;
    Icon(coin, "Face", "coin", 320, Hex("#F5B400"));
    win.coinsImage = &coin;
    win.coinsImageCanvasGroup = &coin.AddComponent<engine::CanvasGroup>();
    coin.transform().SetLocalPosition(win.coinsImageStart);

    GameObject& counter = Rect(centre, "Counter", {600, 140});
    counter.transform().SetLocalPosition(win.coinsTextStart);
    win.coinsCountPanel = &counter;
    win.coinsCountText = &Label(Fill(counter, "Text"), "+10", 110, Hex("#F5B400"), true);

    GameObject& buttons = Rect(area, "Buttons", {720, 320}, {0, -660});
    auto& group = buttons.AddComponent<engine::CanvasGroup>();
    // Alpha 0 hides the buttons but would not stop clicks, so interactable is switched off as
    // well; both have to be raised before a choice can be made.
    group.alpha = 0;
    group.interactable = false;
    win.buttonsPanelCanvasGroup = &group;
    GameWin* end = &win;
    engine::Button& claim = TextButton(buttons, "Claim", "ClaimX3", {720, 132}, {0, 80}, true, [end] { end->GetCoins(true); });
    // Marked as an ad: the play sign of a video before the words.
    engine::RectTransform::Of(*claim.gameObject().FindChild("Label")).Stretch(72, 0, 0, 0);
    Icon(claim.gameObject(), "Ad", "play", 64, Hex("#FFFFFF"), {-128, 0});
    TextButton(buttons, "Skip", "NoThanks", {720, 132}, {0, -80}, false, [end] { end->GetCoins(false); });
    page.SetActive(false);
}

// Builds the end screen and links it with the rest: it gets the clock, and the game gets the
// screen. The board area must exist by now, because the result buttons' builder copies the grid
// from the game. The screen is returned so that the modes can bind their buttons on it.
GameWin& BuildGameWin(engine::Scene& scene, GameController& game, GameTimerController& timer) {
    GameObject& root = scene.CreateRoot("GameWin");
    root.AddComponent<engine::Canvas>().sortingOrder = 20;
    auto& win = root.AddComponent<GameWin>();
    win.gameTimerController = &timer;
    win.congratulationSound = GameSceneSounds().win;
    game.gameWin = &win;

    // Covering: the board under it stays frozen, and no tile of the game canvas shows through.
    GameObject& card = CoveringDialog(root, "WinPanel", {936, 1640});
    GameObject& panel = *card.parent();
    win.winPanel = &panel;
    win.canvasGroup = &panel.AddComponent<engine::CanvasGroup>();
    BuildCelebration(card, win);
    BuildBalance(card);
    win.congratulationLabel = &Label(Rect(card, "Title", {860, 100}, {0, 612}), "", 72, ColorThemeEnum::Font, true);
    BuildStatisticsRows(card, win);

    // Spans 212 down to -468, between the statistics, which end at 256, and the buttons, which
    // begin at -614.
    GameObject& preview = Rect(card, "MapPreview", {680, 680}, {0, -128});
    Panel(preview, ColorThemeEnum::Background, 24);
    // A picture of the solved board: no cell of it takes a touch.
    auto& still = preview.AddComponent<engine::CanvasGroup>();
    still.interactable = false;
    still.blocksRaycasts = false;
    win.mapPreview = &preview;
    win.gridContent = &engine::RectTransform::Of(Fill(preview, "GridContent"));

    BuildResultButtons(card, win, game);
    BuildCoinsPage(root, win);
    panel.SetActive(false);
    return win;
}
}  // namespace

// The order of the calls follows what they hand on: the top bar yields the clock and the restart
// button, the board area fills the grid fields, the overlays bind restart, and the end screen
// reads clock and grid. The modes come last, as they need pieces of nearly all of these.
void BuildGameScene(engine::Scene& scene) {
    board::IgnoreSameLayerContacts();
    const EditorData& data = EditorData::Get();

    GameObject& root = scene.CreateRoot("Canvas");
    auto& canvas = root.AddComponent<engine::Canvas>();
    Backdrop(root);
    GameObject& safeArea = SafeArea(root);

    GameObject& boardObject = root.CreateChild("GameController");
    auto& game = boardObject.AddComponent<GameController>();
    // The back key leaves for the menu as the pause card's Menu button does, the game saved.
    auto& shell = root.AddComponent<SceneController>();
    shell.isLoadAnotherScene = true;
    shell.sceneToLoadOnExit = ScenesData::MainMenu;
    // Leaving by the back key does not pass through the Menu button, so the save has to be hooked
    // in here too.
    shell.onSceneClose.Add([&game] { game.Save(); });
    game.puzzleData = data.puzzles;
    game.allowedOperatorsCount = data.operators;
    game.cellPlacedSound = GameSceneSounds().placed;
    game.swapSound = GameSceneSounds().swap;

    TopBar bar = BuildTopBar(safeArea, game);
    game.gameTimerController = bar.timer;
    BuildBoardArea(safeArea, game, canvas);
    BuildGenerationPanel(root, game);
    BuildOverlays(scene, game, *bar.restart);
    GameWin& win = BuildGameWin(scene, game, *bar.timer);
    // A bundle of references that ends with this function. The mode builders may read it while
    // they run, but their lambdas must hold pointers to the components and not to the bundle.
    const GameSceneParts parts{root, safeArea, *bar.bar, *bar.sort, game, *bar.timer, *bar.hint, win};
    BuildEndlessMode(scene, parts);
    BuildQuizMode(parts);
    scene.CreateRoot("GameErrorLogger").AddComponent<GameErrorLogger>();
}

}  // namespace scenes
