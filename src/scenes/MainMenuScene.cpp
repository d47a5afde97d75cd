#include <initializer_list>
#include <string>
#include <utility>

#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "devtools/GameErrorLogger.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainMenuInitialization.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuPage.h"
#include "menu/OpenScene.h"
#include "progression/AchievementsChecker.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/SettingsPage.h"
#include "scenes/UiKit.h"
#include "services/PushController.h"
#include "services/TimerAds.h"
#include "ui/ButtonAnimation.h"
#include "ui/CurrencyController.h"
#include "ui/ShakeDetection.h"

namespace scenes {

namespace {
using namespace scenes::ui;
using engine::GameObject;

constexpr engine::Vector2 kWideButton{720, 132};
constexpr float kTabBarHeight = 168;
constexpr float kFlashTravel = 420;
// The tabs' colours come from their PageHandler, first at the opening page.
const Tone kTabColour{engine::Color{}};

// The first menu of a run shows no interstitial: the first may come a minute after launch.
constexpr int kInterstitialCooldown = 120;

// A button's action that opens its scene on top of the menu.
void OpensOnTop(engine::Button& button, const char* scene) {
    auto& opener = button.gameObject().AddComponent<OpenScene>();
    opener.sceneName = scene;
    opener.mode = engine::LoadSceneMode::Additive;
    button.onClick.Add([&opener] { opener.Open(); });
}

// An icon over its caption, on a button that fills the object.
engine::Button& IconAndCaption(GameObject& object, const char* sprite, const char* captionKey, Tone tone) {
    Icon(object, "Icon", sprite, 72, tone, {0, 24});
    OneLine(LocalizedLabel(Rect(object, "Caption", {engine::RectTransform::Of(object).size().x - 24, 48}, {0, -44}), captionKey,
                           32, tone, true),
            20);
    return object.AddComponent<engine::Button>();
}

// The wheel of fortune at the left, the balances at the right.
void TopBar(GameObject& page) {
    IconButton(page, "WheelOfFortune", "wheel", {-426, kTopBarY}, [] { SceneLoader::Instance().OpenOnTopOnce("WheelOfFortune"); });
    // Their plus opens the shop.
    BalanceLabel(page, "Coins", Currency::Coins, {108, kTopBarY}).isInteractable = true;
    BalanceLabel(page, "Hints", Currency::Hints, {372, kTopBarY}).isInteractable = true;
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
    // Clear of the close button at the right.
    OneLine(LocalizedLabel(Rect(card, "Title", {440, 100}, {0, 220}), "Endless", 64, ColorThemeEnum::Font, true), 44);
    IconButton(card, "Close", "cross", {300, 220}, [&panel] { panel.SetActive(false); });
    menu.endlessDescriptionLabel = &Label(Rect(card, "Stage", {700, 80}, {0, 90}), "Stage 1", 44, ColorThemeEnum::FontDescription);
    MainMenuManager* owner = &menu;
    TextButton(card, "Continue", "Continue", {600, 132}, {0, -40}, true, [owner] { owner->ContinueEndlessMode(); });
    TextButton(card, "NewRun", "NewGame", {600, 132}, {0, -200}, false, [owner] { owner->StartEndlessMode(); });
    menu.endlessGamePanel = &panel;
    panel.SetActive(false);
}

// A light strip inside a button, clipped to it, for the attention loop to sweep across.
engine::RectTransform& Flash(GameObject& button) {
    button.AddComponent<engine::RectMask2D>();
    GameObject& strip = Rect(button, "Flash", {56, 108}, {-kFlashTravel, 0});
    // A sheen on Accent, a little fainter over the dark theme's brighter Accent.
    Panel(strip, Tone::Pair({1, 1, 1, 0.28f}, {1, 1, 1, 0.22f}), 12).raycastTarget = false;
    // Under the caption.
    strip.SetSiblingIndex(0);
    return engine::RectTransform::Of(strip);
}

// The play buttons' attention loop: a pulse and a light sweep, the buttons in turn. The column lays
// them out every frame, so they do not bounce.
void PlayButtonsAnimation(GameObject& page, std::initializer_list<GameObject*> buttons) {
    auto& animation = page.CreateChild("PlayButtonsAnimation").AddComponent<ButtonAnimation>();
    animation.objectsDelay = 0.4f;
    animation.moveYValue = 0;
    animation.moveYDuration = 0.5f;
    animation.scaleValue = 1.04f;
    animation.scaleDuration = 0.25f;
    animation.scaleEase = engine::Ease::InOutQuad;
    animation.flashFromX = -kFlashTravel;
    animation.flashToX = kFlashTravel;
    animation.flashDuration = 0.6f;
    animation.flashEase = engine::Ease::InOutQuad;
    for (GameObject* button : buttons)
        animation.listOfObjects.push_back({&engine::RectTransform::Of(*button), &Flash(*button)});
}

// Page 2: the settings, above the tab bar.
void SettingsPage(GameObject& pages) {
    GameObject& page = Fill(pages, "Page2");
    page.AddComponent<MenuPage>().pageIndex = 2;
    GameObject& area = Fill(page, "Settings");
    engine::RectTransform::Of(area).Stretch(0, kTabBarHeight, 0, 0);
    BuildSettingsPage(area);
}

// The rooms of the player's progress, each opened on top.
void ProgressRow(GameObject& page) {
    const std::pair<const char*, const char*> rooms[] = {{"Trophies", "trophy"}, {"Achievements", "medal"}, {"Statistics", "stopwatch"}};
    float x = -336;
    for (const auto& [scene, sprite] : rooms) {
        GameObject& tile = Rect(page, scene, {312, 168}, {x, 250});
        Panel(tile, ColorThemeEnum::BackgroundPanels, 24, true);
        OpensOnTop(IconAndCaption(tile, sprite, scene, ColorThemeEnum::Accent), scene);
        x += 336;
    }
}

// Page 0: the title, the balances, the daily tile (to the calendar's page), the rooms of the
// player's progress and the column of launchers.
void FirstPage(GameObject& pages, MainMenuManager& menu, PageHandler& calendarTab) {
    GameObject& page = Fill(pages, "Page0");
    page.AddComponent<MenuPage>().pageIndex = 0;
    TopBar(page);
    Label(Rect(page, "Title", {984, 160}, {0, 660}), "Equagrid", 112, ColorThemeEnum::Font, true);
    PageHandler* calendar = &calendarTab;
    BuildDailyTile(page, {0, 450}, [calendar] { calendar->Open(); });
    ProgressRow(page);

    GameObject& column = Rect(page, "Buttons", {720, 900}, {0, -330});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 36;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    ContinueButton(column, menu);
    MainMenuManager* owner = &menu;
    engine::Button& newGame = TextButton(column, "NewGame", "NewGame", kWideButton, {}, true, [owner] { owner->StartNewGame(); });
    PlayButtonsAnimation(page, {menu.continueButton.Get(), &newGame.gameObject()});
    TextButton(column, "Endless", "Endless", kWideButton, {}, false, [owner] { owner->TryToStartNewGame(); });
    TextButton(column, "Quiz", "Quiz", kWideButton, {}, false, [owner] { owner->StartNewQuiz(); });
    OpensOnTop(TextButton(column, "Leaderboard", "Leaderboard", kWideButton, {}, false, {}), "Leaderboard");
}

// Page 1: the daily challenge's calendar of this month, above the tab bar. The calendar opens (reads
// the clock, awards a finished month, lays out the month) the first time its page shows in a visit
// of the menu: at once after a daily game, else at the first tap of its tab or of the daily tile.
void CalendarPage(GameObject& pages) {
    GameObject& page = Fill(pages, "Page1");
    page.AddComponent<MenuPage>().pageIndex = 1;
    BuildDailyCalendar(page);
}

PageHandler& Tab(GameObject& bar, int pageIndex, const char* sprite, const char* captionKey, float x) {
    GameObject& tab = Rect(bar, "Tab" + std::to_string(pageIndex), {360, kTabBarHeight}, {x, 0});
    // Catches the taps over the whole tab.
    Panel(tab, engine::Color{0, 0, 0, 0}, 0);
    engine::Button& button = IconAndCaption(tab, sprite, captionKey, kTabColour);
    auto& handler = tab.AddComponent<PageHandler>();
    handler.pageIndex = pageIndex;
    handler.icon = tab.FindChild("Icon")->GetComponent<engine::Image>();
    handler.text = tab.FindChild("Caption")->GetComponent<engine::Text>();
    button.onClick.Add([&handler] { handler.Open(); });
    return handler;
}

// The bar of page tabs along the bottom, over the pages; returns the calendar's tab.
PageHandler& TabBar(GameObject& parent) {
    GameObject& bar = Rect(parent, "Tabs", {1080, kTabBarHeight}, {0, -960 + kTabBarHeight / 2});
    Panel(bar, ColorThemeEnum::BackgroundPanels, 0, true);
    Tab(bar, 0, "home", "Menu", -360);
    Tab(bar, 2, "gear", "Settings", 360);
    return Tab(bar, 1, "calendar", "DailyChallenge", 0);
}
}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Backdrop(root);
    GameObject& area = SafeArea(root);
    auto& menu = root.AddComponent<MainMenuManager>();
    menu.layoutCount = static_cast<int>(EditorData::Get().puzzles.puzzles.size());
    // The pages stay active as built: each hides itself at the opening page unless it is the one.
    GameObject& pages = Fill(area, "Pages");
    PageHandler& calendarTab = TabBar(area);
    FirstPage(pages, menu, calendarTab);
    CalendarPage(pages);
    SettingsPage(pages);
    EndlessGamePanel(root, menu);
    // Nothing in the game answers a shake yet.
    root.CreateChild("ShakeDetection").AddComponent<ShakeDetection>();

    // The start-up steps, in their order, come with the screens they belong to: the achievement
    // check first, then the notification permission.
    GameObject& initialization = root.CreateChild("Initialization");
    auto& startup = initialization.AddComponent<MainMenuInitialization>();
    auto& checker = initialization.AddComponent<AchievementsChecker>();
    checker.achievementsData = EditorData::Get().achievementsData;
    startup.actions.emplace_back().Add([&checker] { checker.Init(); });
    PushPermission* permission = &root.CreateChild("PushPermission").AddComponent<PushPermission>();
    startup.actions.emplace_back().Add([permission] { permission->Init(); });
    root.CreateChild("TimerAds").AddComponent<TimerAds>().cooldown = kInterstitialCooldown;
    scene.CreateRoot("GameErrorLogger").AddComponent<GameErrorLogger>();
}

}  // namespace scenes
