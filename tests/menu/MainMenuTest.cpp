/*
 * Runs a small fixture menu on real storage, game state, scene loader and language modules, and
 * checks what it shows and what its buttons launch. A test writes saved data or state first,
 * because the menu reads it on opening, then opens the menu and presses buttons or raises events
 * on the bus. Opening rebuilds the scene and points the fixture's members at the new objects.
 * Scene loads are queued, so a launch shows its result only after the pending loads are applied.
 * The last tests follow the start-up steps, each of which waits for a signal from the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/GameStateController.h"
#include "core/LanguageController.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuInitialization.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuPage.h"
#include "menu/OpenScene.h"
#include "menu/StartGame.h"
#include "support/ModuleTest.h"

namespace {

using engine::SceneManager;

// A menu of fixture pages with the modules it reads: two pages, a tab for each, the continue button
// and labels, and the endless panel. The scenes the launches open are empty.
class MainMenuTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto& storage = AddModule<DataStorage>("DataStorage");
        auto& state = AddModule<GameStateController>("GameStateController", GameStateData::Load(Assets::Folder()));
        auto& loader = AddModule<SceneLoader>("SceneLoader");
        auto& language = AddModule<LanguageController>("LanguageController");
        // The modules are started before any scene is opened, since the menu reads them from its
        // first frame.
        StartModules({&storage, &state, &loader, &language});
        // The launches need these names registered. With empty builders, a launch can be judged by
        // the names of the loaded scenes alone.
        for (const char* name : {"Game", "SelectDifficulty", "Leaderboard"}) SceneManager::RegisterScene(name, [](engine::Scene&) {});
        // Registered, not built: the builder runs at each load of "Menu", so every opening gets
        // fresh objects.
        SceneManager::RegisterScene("Menu", [this](engine::Scene& scene) { Build(scene); });
    }
    void TearDown() override {
        // The localization system is shared by the whole process, and the language test leaves it
        // in German. Without the reset, later tests would see translated labels.
        engine::LocalizationSystem::Main().SetSelectedLocale({"en", "English"});
        ModuleTest::TearDown();
    }

    // Runs once per opening and replaces the pointers the tests use. A pointer copied out before
    // an opening must not be used after it.
    void Build(engine::Scene& scene) {
        engine::GameObject& root = scene.CreateRoot("Menu");
        menu = &root.AddComponent<MainMenuManager>();
        // Makes 0 to 2 the valid map indices; the saved game that must be refused uses 3.
        menu->layoutCount = 3;
        engine::GameObject& resume = root.CreateChild("Continue");
        menu->continueButton = &resume;
        menu->timerLabel = &resume.CreateChild("Timer").AddComponent<engine::Text>();
        // A marker text: a label that still reads "editor" after the first frame was not written
        // by the menu.
        menu->timerLabel->text = "editor";
        engine::GameObject& panel = root.CreateChild("EndlessGame");
        menu->endlessGamePanel = &panel;
        menu->endlessDescriptionLabel = &panel.CreateChild("Stage").AddComponent<engine::Text>();
        menu->endlessDescriptionLabel->text = "editor";
        // Starts hidden, so that finding it active proves the endless button opened it.
        panel.SetActive(false);
        // Each opening builds new pages and tabs. Without clearing, index 0 would still name an
        // object of the previous menu.
        pages.clear();
        tabs.clear();
        for (int index = 0; index < 2; ++index) {
            engine::GameObject& page = root.CreateChild("Page" + std::to_string(index));
            page.AddComponent<MenuPage>().pageIndex = index;
            pages.push_back(&page);
            // Nothing here links a tab to its page except the equal pageIndex.
            engine::GameObject& tab = root.CreateChild("Tab" + std::to_string(index));
            auto& handler = tab.AddComponent<PageHandler>();
            handler.pageIndex = index;
            handler.icon = &tab.CreateChild("Icon").AddComponent<engine::Image>();
            handler.text = &tab.CreateChild("Caption").AddComponent<engine::Text>();
            tabs.push_back(&handler);
        }
        startup = &root.CreateChild("Initialization").AddComponent<MainMenuInitialization>();
        // The steps are copied in at each build because the component empties its own list as it
        // runs them, while the fixture's list stays whole for the next opening.
        for (auto& step : steps) startup->actions.push_back(step);
    }
    // Loads the menu alone and runs its first frame.
    void OpenMenu() {
        SceneManager::LoadScene("Menu");
        SceneManager::ApplyPending();
        driver.Frames(1);
    }
    // Applies the scene loads a launch queued; the names loaded afterwards.
    static std::vector<std::string> LoadedAfter() {
        // A launch that replaces the menu leaves only its own scene, as in {"Game"}; an additive
        // one keeps the menu in front, as in {"Menu", "SelectDifficulty"}.
        SceneManager::ApplyPending();
        std::vector<std::string> names;
        for (engine::Scene* scene : SceneManager::GetLoadedScenes()) names.push_back(scene->name());
        return names;
    }

    // Makes a game the continue button accepts: a non-zero map seed and index 1, below the layout
    // count of 3. Tests then spoil one field at a time. Endless runs are made with it too.
    static std::shared_ptr<PlayerData::CurrentGame> Saved(int time, Difficulty difficulty) {
        auto game = std::make_shared<PlayerData::CurrentGame>();
        game->mapSeed = 4242;
        game->mapIndex = 1;
        game->time = time;
        game->difficulty = difficulty;
        return game;
    }
    PlayerData& Data() { return DataStorage::Instance().PlayerData; }
    GameStateController& State() { return GameStateController::Instance(); }
    Difficulty CurrentDifficulty() { return State().GetCurrentDifficultySettings()->difficulty; }
    bool ContinueShown() const { return menu->continueButton->activeSelf(); }
    std::string TimerText() const { return menu->timerLabel->text; }
    engine::Color Theme(ColorThemeEnum role) { return State().GetCurrentTheme(role); }
    // Looks the colours up in the current theme at each call, so the same check works before and
    // after a theme change. Icon and caption must agree.
    void ExpectTabColours(int selected) {
        for (PageHandler* tab : tabs) {
            engine::Color want = Theme(tab->pageIndex == selected ? ColorThemeEnum::Accent : ColorThemeEnum::AccentInactive);
            EXPECT_EQ(tab->icon->color, want) << "tab " << tab->pageIndex;
            EXPECT_EQ(tab->text->color, want) << "tab " << tab->pageIndex;
        }
    }

    // The scene owns these objects. The pointers are null until the first opening and hold only
    // until the next load that replaces the menu.
    MainMenuManager* menu = nullptr;
    MainMenuInitialization* startup = nullptr;
    std::vector<engine::GameObject*> pages;
    std::vector<PageHandler*> tabs;
    // The start-up steps the next menu is built with.
    std::vector<engine::Callbacks<>> steps;
};

// One saved game and the label it should give. With `saved` false there is no record at all, and
// the fields from `time` to `mapIndex` are not used.
struct ContinueCase {
    const char* name;
    bool saved;
    int time;
    Difficulty difficulty;
    bool ended;
    int mapSeed;
    int mapIndex;
    // Empty when the continue button is hidden.
    std::string label;
};

TEST_F(MainMenuTest, TheContinueButtonAndItsLabelFollowTheSavedGame) {
    const Difficulty easy = Difficulty::Easy;
    // Minutes run on past 59 instead of turning into hours: 3725 s is 62 x 60 + 5, shown as 62:05.
    // The difficulty is shown by its translated name, so Insane reads "Expert".
    const std::vector<ContinueCase> cases = {
        {"59 s on Easy", true, 59, easy, false, 4242, 1, "00:59 Easy"},
        {"3725 s on Hard", true, 3725, Difficulty::Hard, false, 4242, 1, "62:05 Hard"},
        {"6000 s on Insane", true, 6000, Difficulty::Insane, false, 4242, 1, "100:00 Expert"},
        {"nothing saved", false, 59, easy, false, 4242, 1, ""},
        {"an ended game", true, 59, easy, true, 4242, 1, ""},
        {"no map seed", true, 59, easy, false, 0, 1, ""},
        // Continue would start another game on a layout that is gone or a difficulty without settings.
        {"a layout that is gone", true, 59, easy, false, 4242, 3, ""},
        {"a difficulty outside the tables", true, 59, static_cast<Difficulty>(7), false, 4242, 1, ""},
    };
    for (const ContinueCase& c : cases) {
        Data().currentGame = c.saved ? Saved(c.time, c.difficulty) : nullptr;
        if (c.saved) {
            Data().currentGame->isGameEnded = c.ended;
            Data().currentGame->mapSeed = c.mapSeed;
            Data().currentGame->mapIndex = c.mapIndex;
        }
        // Cleared so that the errors counted below come from this opening only.
        logs.clear();
        OpenMenu();
        EXPECT_EQ(ContinueShown(), !c.label.empty()) << c.name;
        // When the button is hidden the label must be left alone, so the marker text is still
        // there.
        EXPECT_EQ(TimerText(), c.label.empty() ? "editor" : c.label) << c.name;
        // Refusing a bad save must also be quiet: a map index of 3 or a difficulty of 7 may not
        // end in a logged error or exception.
        EXPECT_EQ(CountLogged(engine::LogType::Error) + CountLogged(engine::LogType::Exception), 0) << c.name;
    }
}

TEST_F(MainMenuTest, ALanguageChangeRereadsTheDifficultyNameAndTheRunsStage) {
    Data().currentGame = Saved(59, Difficulty::Normal);
    Data().currentEndlessGame = Saved(10, Difficulty::Normal);
    // The run needs a non-zero seed, since a seed of 0 counts as not yet built and leaves the
    // stage label unwritten.
    Data().currentEndlessGame->mapSeed = 9;
    Data().currentEndlessGame->stage(4);
    OpenMenu();
    EXPECT_EQ(TimerText(), "00:59 Medium");
    EXPECT_EQ(menu->endlessDescriptionLabel->text, "Stage 4");
    // Raised while the menu stays open, with no frame run afterwards, so both labels must be
    // rewritten during the event itself.
    EventBusSystem::EventBus::RaiseEvent<ILanguageHandler>([](ILanguageHandler& h) { h.OnSelect({"de", "Deutsch"}); });
    EXPECT_EQ(TimerText(), "00:59 Mittel");
    EXPECT_EQ(menu->endlessDescriptionLabel->text, "Stufe 4");
}

TEST_F(MainMenuTest, TheEndlessLabelShowsTheStageOfAnUnfinishedBuiltRun) {
    struct EndlessCase {
        const char* name;
        int mapSeed;
        bool ended;
        std::string label;
    };
    // Opened first with no endless run in storage, before the loop puts one there.
    OpenMenu();
    EXPECT_EQ(menu->endlessDescriptionLabel->text, "editor") << "no run saved";
    for (const EndlessCase& c : std::vector<EndlessCase>{
             {"a run on its stage", 9, false, "Stage 4"}, {"an ended run", 9, true, "editor"}, {"a run not yet built", 0, false, "editor"}}) {
        Data().currentEndlessGame = Saved(10, Difficulty::Normal);
        Data().currentEndlessGame->mapSeed = c.mapSeed;
        Data().currentEndlessGame->isGameEnded = c.ended;
        Data().currentEndlessGame->stage(4);
        // Opened again for each case, which also resets the label to the marker text, so a stage
        // left by the previous case cannot pass for this one.
        OpenMenu();
        EXPECT_EQ(menu->endlessDescriptionLabel->text, c.label) << c.name;
    }
}

TEST_F(MainMenuTest, TheMenuOpensOnTheDailyPageAfterADailyGameAndOnTheFirstOtherwise) {
    for (GameType type : {GameType::None, GameType::NewGame, GameType::Continue, GameType::Daily, GameType::DEV,
                          GameType::NewEndless, GameType::Endless, GameType::Quiz}) {
        // The game type left from the last game is what selects the page, so it has to be set
        // before the menu opens.
        State().gameType = type;
        OpenMenu();
        const int page = type == GameType::Daily ? 1 : 0;
        EXPECT_EQ(pages[0]->activeSelf(), page == 0) << EnumName(type);
        EXPECT_EQ(pages[1]->activeSelf(), page == 1) << EnumName(type);
        EXPECT_EQ(tabs[0]->isActive, page == 0) << EnumName(type);
        ExpectTabColours(page);
        EXPECT_EQ(State().gameType, type) << "the menu leaves the game type as it was";
    }
}

TEST_F(MainMenuTest, ATabSelectsItsPageAndAThemeChangeRecoloursTheTabs) {
    OpenMenu();
    tabs[1]->Open();
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[1]->activeSelf());
    ExpectTabColours(1);
    tabs[0]->Open();
    EXPECT_TRUE(pages[0]->activeSelf()) << "a hidden page still listens";

    // Kept from before the switch, to prove that the two themes differ in this colour. If they did
    // not, the tab check would pass without any recolouring.
    const engine::Color lightAccent = Theme(ColorThemeEnum::Accent);
    State().ChangeColorTheme(ColorThemeName::Dark);
    EXPECT_NE(Theme(ColorThemeEnum::Accent), lightAccent);
    // No frame runs after the switch, so the tabs must be recoloured within ChangeColorTheme.
    ExpectTabColours(0);
}

TEST_F(MainMenuTest, EachLaunchSetsTheGameAndOpensItsScene) {
    struct LaunchCase {
        const char* name;
        // The functions capture the fixture, not the menu, so each press reaches the menu opened
        // for its own case.
        std::function<void()> press;
        GameType gameType;
        Difficulty difficulty;
        std::vector<std::string> loaded;
    };
    // The difficulty column tells who decides it: a new game and a quiz keep the Hard set
    // beforehand, continuing takes Easy from the saved game, and an endless run goes to Normal.
    const std::vector<LaunchCase> cases = {
        {"new game", [this] { menu->StartNewGame(); }, GameType::NewGame, Difficulty::Hard, {"Menu", "SelectDifficulty"}},
        {"continue", [this] { menu->ContinueGame(); }, GameType::Continue, Difficulty::Easy, {"Game"}},
        {"continue an endless run", [this] { menu->ContinueEndlessMode(); }, GameType::Endless, Difficulty::Normal, {"Game"}},
        {"a quiz", [this] { menu->StartNewQuiz(); }, GameType::Quiz, Difficulty::Hard, {"Game"}},
    };
    for (const LaunchCase& c : cases) {
        Data().currentGame = Saved(59, Difficulty::Easy);
        OpenMenu();
        // Set after opening and different from both the saved Easy and the endless Normal, so a
        // launch that changes the difficulty can be told from one that keeps it.
        State().SetDifficultySettings(Difficulty::Hard);
        c.press();
        EXPECT_EQ(State().gameType, c.gameType) << c.name;
        EXPECT_EQ(CurrentDifficulty(), c.difficulty) << c.name;
        EXPECT_EQ(LoadedAfter(), c.loaded) << c.name;
    }
}

TEST_F(MainMenuTest, TheEndlessButtonOffersAnUnfinishedRunAndStartsANewOneOtherwise) {
    // Not yet built, the run is still offered: the button looks at no map seed.
    Data().currentEndlessGame = Saved(10, Difficulty::Normal);
    Data().currentEndlessGame->mapSeed = 0;
    OpenMenu();
    menu->TryToStartNewGame();
    EXPECT_TRUE(menu->endlessGamePanel->activeSelf());
    // The button only shows the panel here; no scene load may be queued.
    EXPECT_EQ(LoadedAfter(), (std::vector<std::string>{"Menu"}));

    // The same run, now ended, must no longer be offered. The next-stage flag is set first so that
    // the check below shows the launch clearing it.
    Data().currentEndlessGame->isGameEnded = true;
    Data().currentEndlessGame->isNextStage = true;
    OpenMenu();
    menu->TryToStartNewGame();
    EXPECT_FALSE(Data().currentEndlessGame->isNextStage);
    EXPECT_EQ(State().gameType, GameType::NewEndless);
    EXPECT_EQ(LoadedAfter(), (std::vector<std::string>{"Game"}));

    // With no record at all, the launch must create one. The flag and the Insane difficulty are
    // set to values it has to overwrite.
    Data().currentEndlessGame = nullptr;
    State().currentGameSettings->isNextStage = true;
    State().SetDifficultySettings(Difficulty::Insane);
    OpenMenu();
    menu->TryToStartNewGame();
    ASSERT_TRUE(Data().currentEndlessGame) << "a first run gets its record before the game opens";
    // The new record is a default one: no seed, stage or time is filled in before the game scene
    // opens.
    EXPECT_EQ(*Data().currentEndlessGame, PlayerData::CurrentGame{});
    EXPECT_FALSE(State().currentGameSettings->isNextStage);
    EXPECT_EQ(CurrentDifficulty(), Difficulty::Normal);
    EXPECT_EQ(LoadedAfter(), (std::vector<std::string>{"Game"}));
}

TEST_F(MainMenuTest, ADifficultyButtonStartsANewCasualGameAndASceneButtonOpensItsScene) {
    OpenMenu();
    // Starts from another game type, so that the check for NewGame cannot pass by chance.
    State().gameType = GameType::Quiz;
    engine::GameObject& buttons = SceneManager::GetActiveScene()->CreateRoot("Buttons");
    auto& expert = buttons.AddComponent<StartGame>();
    expert.difficultyToSet = Difficulty::Insane;
    expert.Play();
    EXPECT_EQ(State().gameType, GameType::NewGame);
    EXPECT_EQ(CurrentDifficulty(), Difficulty::Insane);
    EXPECT_EQ(LoadedAfter(), (std::vector<std::string>{"Game"}));

    // The launch above replaced the menu with the game, so it is opened again for the additive
    // load to have something to stay on top of.
    OpenMenu();
    auto& opener = SceneManager::GetActiveScene()->CreateRoot("Leaderboard").AddComponent<OpenScene>();
    opener.sceneName = "Leaderboard";
    opener.mode = engine::LoadSceneMode::Additive;
    opener.Open();
    EXPECT_EQ(LoadedAfter(), (std::vector<std::string>{"Menu", "Leaderboard"}));
}

// The start-up steps write "<step>" to the journal; a step that signals raises the next.
class MainMenuStepsTest : public MainMenuTest {
protected:
    // Sends the signal that lets the sequence go on, whether a step gives it at once or the
    // player's answer brings it later.
    static void Next() {
        EventBusSystem::EventBus::RaiseEvent<IMainMenuInitSequenceHandler>([](IMainMenuInitSequenceHandler& h) { h.OnNext(); });
    }
    // Must be called before the menu opens, since the build copies the list. The name is written
    // before the signal, so the journal stays in order even when the next step runs inside that
    // signal.
    void Step(const std::string& name, bool signals) {
        engine::Callbacks<> step;
        step.Add([this, name] { journal.push_back(name); });
        if (signals) step.Add([] { Next(); });
        steps.push_back(step);
    }
    std::vector<std::string> journal;
};

TEST_F(MainMenuStepsTest, AnEmptyListDoesNothing) {
    OpenMenu();
    // A signal with no step left must be harmless.
    Next();
    EXPECT_TRUE(startup->actions.empty());
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 0);
}

TEST_F(MainMenuStepsTest, StepsThatSignalAtOnceAllRunInTheFirstFrameInOrder) {
    Step("achievements", true);
    Step("permission", true);
    Step("third", true);
    // Loaded by hand instead of through OpenMenu, so that the journal can be checked between the
    // load and the first frame: building the scene alone may not run a step.
    SceneManager::LoadScene("Menu");
    SceneManager::ApplyPending();
    EXPECT_TRUE(journal.empty());
    driver.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"achievements", "permission", "third"}));
    EXPECT_TRUE(startup->actions.empty());

    journal.clear();
    OpenMenu();
    EXPECT_EQ(journal, (std::vector<std::string>{"achievements", "permission", "third"})) << "every visit runs them again";
}

TEST_F(MainMenuStepsTest, AStepThatNeverSignalsEndsTheSequenceUntilItsAnswerComes) {
    Step("achievements", true);
    Step("permission", false);
    Step("third", true);
    OpenMenu();
    // Frames alone must not move the sequence on; after ten of them the third step is still
    // waiting.
    driver.Frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"achievements", "permission"}));
    // The player's answer arrives later.
    Next();
    // The third step has run by the time Next() returns; no further frame is needed.
    EXPECT_EQ(journal, (std::vector<std::string>{"achievements", "permission", "third"}));
}

}  // namespace
