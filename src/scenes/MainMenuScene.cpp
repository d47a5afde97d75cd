#include "core/GameStateController.h"
#include "devtools/GameErrorLogger.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainMenuInitialization.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuPage.h"
#include "menu/OpenScene.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "services/TimerAds.h"
#include "ui/CurrencyController.h"
#include "ui/PaletteController.h"
#include "ui/ThemePictures.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr float kTopBarY = 846;
constexpr engine::Vector2 kWideButton{720, 132};

// The first menu of a run shows no interstitial: the first may come a minute after launch.
constexpr int kInterstitialCooldown = 120;

// The palette at the left until the settings page takes it, the balances at the right.
void TopBar(GameObject& page) {
    engine::Button& palette = IconButton(page, "Palette", ThemePictures::kPaletteIcon, {-426, kTopBarY}, {});
    PaletteController* themes = &palette.gameObject().AddComponent<PaletteController>();
    palette.onClick.Add([themes] { themes->ChangeColorTheme(); });
    // Not interactable until the shop has something to sell.
    BalanceLabel(page, "Coins", Currency::Coins, {108, kTopBarY});
    BalanceLabel(page, "Hints", Currency::Hints, {372, kTopBarY});
}

// Continue with the saved game's time and difficulty under its caption.
void ContinueButton(GameObject& column, MainMenuManager& menu) {
    MainMenuManager* owner = &menu;
    engine::Button& button = TextButton(column, "Continue", "Continue", {720, 180}, {}, true, [owner] { owner->ContinueGame(); });
    GameObject& object = button.gameObject();
    engine::RectTransform::Of(*object.FindChild("Label")).Stretch(0, 70, 0, 10);
    menu.continueButton = &object;
    GameObject& timer = Fill(object, "Timer");
    engine::RectTransform::Of(timer).Stretch(0, 20, 0, 110);
    menu.timerLabel = &Label(timer, "00:00", 36, Hex("#FFFFFF"));
}

// The run's stage and its two ways on, over the menu; shown by the endless button while a run is unfinished.
void EndlessGamePanel(GameObject& root, MainMenuManager& menu) {
    GameObject& card = Dialog(root, "EndlessGame", {760, 600});
    GameObject& panel = *card.parent();
    LocalizedLabel(Rect(card, "Title", {560, 100}, {0, 220}), "Endless", 64, ColorThemeEnum::Font, true);
    IconButton(card, "Close", "cross", {300, 220}, [&panel] { panel.SetActive(false); });
    menu.endlessDescriptionLabel = &Label(Rect(card, "Stage", {700, 80}, {0, 90}), "Stage 1", 44, ColorThemeEnum::FontDescription);
    MainMenuManager* owner = &menu;
    TextButton(card, "Continue", "Continue", {600, 132}, {0, -40}, true, [owner] { owner->ContinueEndlessMode(); });
    TextButton(card, "NewRun", "NewGame", {600, 132}, {0, -200}, false, [owner] { owner->StartEndlessMode(); });
    menu.endlessGamePanel = &panel;
    panel.SetActive(false);
}

// Page 0: the title, the balances, and the column of launchers. Endless and quiz wait, hidden,
// until their modes can be played.
void FirstPage(GameObject& pages, MainMenuManager& menu) {
    GameObject& page = Fill(pages, "Page0");
    page.AddComponent<MenuPage>().pageIndex = 0;
    TopBar(page);
    Label(Rect(page, "Title", {984, 160}, {0, 420}), "Equagrid", 112, ColorThemeEnum::Font, true);

    GameObject& column = Rect(page, "Buttons", {720, 900}, {0, -250});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 36;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    ContinueButton(column, menu);
    MainMenuManager* owner = &menu;
    TextButton(column, "NewGame", "NewGame", kWideButton, {}, true, [owner] { owner->StartNewGame(); });
    TextButton(column, "Endless", "Endless", kWideButton, {}, false, [owner] { owner->TryToStartNewGame(); })
        .gameObject()
        .SetActive(false);
    TextButton(column, "Quiz", "Quiz", kWideButton, {}, false, [owner] { owner->StartNewQuiz(); }).gameObject().SetActive(false);
    engine::Button& leaderboard = TextButton(column, "Leaderboard", "Leaderboard", kWideButton, {}, false, {});
    auto& opener = leaderboard.gameObject().AddComponent<OpenScene>();
    opener.sceneName = "Leaderboard";
    opener.mode = engine::LoadSceneMode::Additive;
    leaderboard.onClick.Add([&opener] { opener.Open(); });
}
}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Backdrop(root);
    auto& menu = root.AddComponent<MainMenuManager>();
    menu.puzzleData = EditorData::Get().puzzles;
    // The pages stay active as built: each hides itself at the opening page unless it is the one.
    FirstPage(Fill(root, "Pages"), menu);
    EndlessGamePanel(root, menu);

    // The start-up steps, in their order, come with the screens they belong to: the achievement
    // check first, then the notification permission.
    root.CreateChild("Initialization").AddComponent<MainMenuInitialization>();
    root.CreateChild("TimerAds").AddComponent<TimerAds>().cooldown = kInterstitialCooldown;
    scene.CreateRoot("GameErrorLogger").AddComponent<GameErrorLogger>();
}

}  // namespace scenes
