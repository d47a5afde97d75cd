#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "board/GameController.h"
#include "board/GameTimerController.h"
#include "board/HiddenCell.h"
#include "core/Assets.h"
#include "core/DataStorage.h"
#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "engine/Application.h"
#include "engine/AutomationDriver.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "scenes/EditorData.h"
#include "scenes/Scenes.h"
#include "support/AutomationReads.h"
#include "support/EngineTest.h"
#include "support/GrantedPermission.h"
#include "support/ScratchFolder.h"
#include "ui/InputBlockController.h"

// The whole game in process: the start-up scene, its modules and the real scenes, played through
// the automation driver in a 540 x 960 window.
class GameSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prepare();
    }
    void Prepare() {
        engine::Application::SetScreenSize({540, 960});
        engine::Application::SetSafeArea({0, 0, 540, 960});
        engine::Application::SetPersistentDataPath(data.path.string());
        if (permissionGranted) GrantNotificationPermission(data.path);
        Assets::LoadSettingsAndStrings();
        ApplyUserSettings();
        scenes::RegisterScenes();
    }
    // A user settings file over the shipped defaults, for this launch and every relaunch. The
    // settings are read with the editor data, as at a start of the game.
    void UseSettings(std::string json) {
        userSettings = std::move(json);
        ApplyUserSettings();
    }
    void ApplyUserSettings() {
        if (userSettings.empty()) return;
        engine::Settings::Main() = engine::Settings::Load(Assets::Folder() / "settings.json", config.Write("settings.json", userSettings));
        scenes::LoadEditorData();
    }
    void TearDown() override {
        engine::CanvasSystem::SetRenderer(nullptr);
        engine::Application::Reset();
        EngineTest::TearDown();
        // The next test starts on the shipped settings.
        if (!userSettings.empty()) {
            Assets::LoadSettingsAndStrings();
            scenes::LoadEditorData();
        }
    }

    // Starts the modules, then opens the main menu, as the loading screen does after the first launch.
    void Boot() {
        engine::SceneManager::LoadScene(scenes::StartupScene);
        engine::SceneManager::ApplyPending();
        for (int i = 0; i < 600 && !engine::SceneManager::GetSceneByName("MainMenu"); ++i) {
            automation.Frames(1);
            if (engine::SceneManager::GetSceneByName("Onboarding")) engine::SceneManager::LoadScene("MainMenu");
        }
        automation.Frames(2);
        ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr) << "the main menu never opened";
        CloseMedals();
    }
    // A save with games behind it presents their medals over the menu one after another; the
    // player closes each, as the tests of the other screens expect.
    void CloseMedals() {
        for (int i = 0; i < 20 && engine::SceneManager::GetSceneByName("AchievementShow"); ++i) {
            engine::SceneManager::UnloadScene("AchievementShow");
            automation.Frames(2);
        }
    }

    // The process ends and starts again on the same data folder: quit, a clean engine, start-up.
    // `whileClosed` runs between the two, where a test prepares the player's files.
    void Relaunch(const std::function<void()>& whileClosed = {}) {
        engine::Engine::Get().SendApplicationQuit();
        engine::Engine::Get().Reset();
        if (whileClosed) whileClosed();
        engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogType t) {
            logs.push_back({t, m});
        });
        Prepare();
        Boot();
    }

    PlayerData& Data() { return DataStorage::Instance().PlayerData; }
    GameStateController& State() { return GameStateController::Instance(); }
    // The save file as it stands on disk.
    std::string SaveFileText() const { return ScratchFolder::Read(data / "PlayerData.json"); }
    std::string Text(const std::string& path) const { return TextAt(automation, path); }
    bool Shown(const std::string& path) const { return ShownAt(automation, path); }

    // A tapped tray tile flies for 0.25 s, over other spots; the tap waits for it to land, as a
    // player's next tap would.
    void Tap(const std::string& path) {
        std::string error;
        EXPECT_TRUE(automation.Tap(path, error)) << error;
        automation.Frames(1);
        if (path.rfind("Game/Canvas/SafeArea/Tray/", 0) == 0) automation.Seconds(0.3);
    }
    // Drags from one object onto another through the driver.
    void Drag(const std::string& from, const std::string& to) {
        std::string error;
        EXPECT_TRUE(automation.Drag(from, to, error)) << error;
    }
    // Taps a button that opens a scene on top, and waits until its fade-in has ended: until then
    // the scene takes no touches.
    void OpenOnTop(const std::string& button) {
        Tap(button);
        automation.Seconds(0.25);
    }
    // Taps a button that closes the scene on top, and waits until its fade-out has ended.
    void CloseOnTop(const std::string& button) {
        Tap(button);
        automation.Seconds(0.25);
    }
    // Drags a tile onto a spot through the driver, the lifted tile under the pointer.
    void DragTile(const HiddenCell& tile, engine::Vector2 spot) {
        ASSERT_TRUE(tile.cellSlot.Get());
        // A position off the lattice drops the tile on the empty band left of the board.
        std::string target = automation.Find(SpotPath(spot)) ? SpotPath(spot) : "Game/Canvas/SafeArea/TopBar/Pause";
        Drag(TileObjectPath(tile), target);
    }

    // From the menu: a new game of a difficulty (its button's name in the difficulty choice), played
    // until the board is built.
    void StartFromMenu(const std::string& button) {
        OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame");
        Tap("SelectDifficulty/Canvas/Difficulty/Card/" + button);
        automation.Frames(3);
        ASSERT_NE(Game(), nullptr) << "no game scene";
        automation.Seconds(0.6);
    }

    // A game of a type as a launcher opens it, played until the board is built.
    void StartGame(GameType gameType) {
        State().gameType = gameType;
        SceneLoader::Instance().OpenScene("Game", engine::LoadSceneMode::Single);
        automation.Frames(3);
        ASSERT_NE(Game(), nullptr) << "no game scene";
        automation.Seconds(0.6);
    }

    GameController* Game() const {
        engine::GameObject* object = automation.Find("Game/Canvas/GameController");
        return object ? object->GetComponent<GameController>() : nullptr;
    }

    static std::string SpotPath(engine::Vector2 pos) {
        return engine::Format("Game/Canvas/SafeArea/Board/Cell_{0}_{1}", static_cast<int>(pos.x), static_cast<int>(pos.y));
    }
    static std::string TilePath(const HiddenCell& tile) {
        return engine::Format("Game/Canvas/SafeArea/Tray/Tile_{0}/Tile", tile.creationOrder);
    }
    // A tile's path wherever it is: in the tray, or lifted onto the canvas.
    std::string TileObjectPath(const HiddenCell& tile) const {
        return engine::AutomationDriver::PathOf(*tile.cellSlot.Get());
    }

    // On the wheel showing a prize (the ad lasting a second): the prize taken, an ad spin watched
    // to its end and its prize taken, then a second ad spin, which must wait: its notice shows.
    void SpinForAdsUntilTooEarly() {
        Tap("WheelOfFortune/Canvas/Reward/Card/Button");
        Tap("WheelOfFortune/Canvas/SafeArea/Spin/AdSpin");
        automation.Seconds(1.1);
        Tap("DontDestroyOnLoad/Advertisement/Close");
        automation.Seconds(5.5);
        Tap("WheelOfFortune/Canvas/Reward/Card/Button");
        Tap("WheelOfFortune/Canvas/SafeArea/Spin/AdSpin");
    }
    // While the board on screen hides one number only, draws another with `redraw`, `tries` times at
    // most: a swap of two tiles cannot make such a board wrong, and the boards are drawn from the clock.
    void RedrawUntilTwoNumbers(const std::function<void()>& redraw, int tries = 20) {
        for (int attempt = 0; attempt < tries; ++attempt) {
            const std::vector<engine::Vector2> spots = HiddenSpots();
            if (FirstOfAnotherSolution(spots) < spots.size()) return;
            redraw();
            if (HasFatalFailure()) return;
        }
        const std::vector<engine::Vector2> spots = HiddenSpots();
        ASSERT_LT(FirstOfAnotherSolution(spots), spots.size()) << "this board and " << tries << " more hid one number only";
    }
    // The endless answer button, and the panel that offers to play on after a lost heart.
    static constexpr const char* kAnswer = "Game/Canvas/SafeArea/Answer";
    static constexpr const char* kLifePanel = "Game/Endless/LifeLost";

    // A new endless run on a board that hides at least two different numbers.
    void StartEndlessWithTwoNumbers() {
        StartGame(GameType::NewEndless);
        RedrawUntilTwoNumbers([this] { StartGame(GameType::NewEndless); });
    }
    // Whether the overlay takes every touch, as during a lost heart.
    bool Blocked() const {
        auto* block = automation.Find("Game/Overlay/InputBlock")->GetComponent<InputBlockController>();
        return block->blockImage->raycastTarget;
    }
    // The full heart of the row at an index: drawn, and not fading.
    bool HeartFull(int index) const {
        engine::GameObject* full = automation.Find(engine::Format("Game/Canvas/SafeArea/EndlessPanel/Hearts/Heart_{0}/Full", index));
        return full->activeSelf() && full->GetComponent<engine::Image>()->color.a > 0.99f;
    }
    // A wrong board submitted, and the loss played to its end.
    void LoseHeart() {
        Tap(kAnswer);
        automation.Seconds(1.5);
        if (Shown(kLifePanel)) Tap(std::string(kLifePanel) + "/Card/Continue");
    }
    // The hidden spots in board order with the solution each holds.
    std::vector<engine::Vector2> HiddenSpots() {
        std::vector<engine::Vector2> spots;
        for (auto& [pos, cell] : Game()->spawnedCells)
            if (cell.isMarkedAsHiddenSpot) spots.push_back(pos);
        return spots;
    }
    // The index of the first spot whose solution differs from that of the first; the count when none does.
    size_t FirstOfAnotherSolution(const std::vector<engine::Vector2>& spots) {
        size_t other = 1;
        while (other < spots.size() && Game()->FindCell(spots[other])->text == Game()->FindCell(spots[0])->text) ++other;
        return other;
    }
    // An unplaced tile whose number is the spot's solution.
    HiddenCell* RightTileFor(engine::Vector2 pos) {
        const std::string& solution = Game()->FindCell(pos)->text;
        for (auto& tile : Game()->hiddenCells)
            if (!tile->isPlaced && std::to_string(tile->number) == solution) return tile.get();
        return nullptr;
    }

    // Every hidden spot gets a tile by taps, its right one, or with swapTwo the first spot and the
    // first of another solution each get the other's: every tile placed, the board wrong.
    void PlaceEveryTile(bool swapTwo = false) {
        std::vector<engine::Vector2> spots = HiddenSpots();
        size_t other = swapTwo ? FirstOfAnotherSolution(spots) : 0;
        ASSERT_LT(other, spots.size()) << "every spot holds the same number";
        for (size_t i = 0; i < spots.size(); ++i) {
            size_t source = swapTwo && i == 0 ? other : swapTwo && i == other ? 0 : i;
            Tap(SpotPath(spots[i]));
            Tap(TilePath(*RightTileFor(spots[source])));
        }
    }

    // From the result card's Next until the coins page's buttons take touches: the page's fade, the
    // glow's head start, the coin, and the buttons' fade.
    static constexpr double kUntilPageButtons = 0.5 + 0.2 + 1.25 + 0.8 + 0.2;
    // The result card's Next tapped, and the coins page up with its buttons.
    void OpenCoinsPage() {
        Tap("Game/GameWin/WinPanel/Card/Buttons/Next");
        automation.Seconds(kUntilPageButtons);
        ASSERT_TRUE(Shown("Game/GameWin/CoinsPage"));
    }
    // From the result card through the skipped coins page to the card's result buttons.
    void SkipCoinsPage() {
        OpenCoinsPage();
        Tap("Game/GameWin/CoinsPage/SafeArea/Buttons/Skip");
        automation.Seconds(1.1);
    }

    bool Solved() {
        engine::GameObject* panel = automation.Find("Game/GameWin/WinPanel");
        return panel && panel->activeInHierarchy();
    }
    // Every spot tapped and given its right tile, as a player wins; the result panel shows.
    void WinByTaps() {
        for (engine::Vector2 spot : HiddenSpots()) {
            Tap(SpotPath(spot));
            Tap(TilePath(*RightTileFor(spot)));
        }
        automation.Seconds(0.6);
        ASSERT_TRUE(Solved());
    }

    ScratchFolder data;
    // Cleared by a test of the permission's first request, before SetUp.
    bool permissionGranted = true;
    ScratchFolder config;
    std::string userSettings;
    engine::AutomationDriver automation;
};
