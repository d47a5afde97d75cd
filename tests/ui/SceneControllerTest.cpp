/*
 * Scenes are built in code, loaded through the scene manager and stepped frame by frame, and the
 * tests check what closes, when, and with which hooks. The main fixture registers three scenes and
 * opens "Base"; a test then opens others, sends a back key, a button press or a bus event, and
 * compares the journal and the list of loaded scenes. Hooks of every scene go to one journal, so
 * its order also shows how scenes follow each other. Most tests clear it after the opening fade,
 * so that just the step under test is left. The later fixtures reuse this for a plain back-key
 * handler, and a separate one checks touch blocking by raycasts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/ModuleTest.h"
#include "support/UiTest.h"
#include "ui/CloseScene.h"
#include "ui/InputBlockController.h"
#include "ui/SceneController.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

// Scenes with a fading shell each, as a builder leaves a scene opened on top: the canvas root holds
// the canvas group, the shell and a close button. Every hook writes "<scene> <hook>" to the journal.
class SceneControllerTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The scenes can be opened only once their names are registered, so the registration loop
        // stands between starting the loader and opening "Base". Each test thus begins with "Base
        // start" and "Base load" already in the journal.
        StartModules({&AddModule<SceneLoader>("SceneLoader")});
        for (const char* name : {"Base", "Top", "Exit"}) Register(name);
        Open("Base", LoadSceneMode::Single);
    }
    // The inner function runs when the scene is loaded, not when it is registered. An entry put
    // into wiring in the middle of a test therefore still takes effect at the next Open of that
    // name.
    void Register(const std::string& name) {
        SceneManager::RegisterScene(name, [this, name](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateRoot("Canvas");
            root.AddComponent<engine::Canvas>();
            auto& shell = root.AddComponent<SceneController>();
            shell.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
            // This is set for every scene, "Base" included, so a scene that appears without a fade
            // does so because it was opened alone, not because its animation is off.
            shell.isHaveAnimation = true;
            shell.onSceneStart.Add([this, name] { journal.push_back(name + " start"); });
            shell.onSceneLoad.Add([this, name] { journal.push_back(name + " load"); });
            shell.onSceneClose.Add([this, name] { journal.push_back(name + " close"); });
            // Each load overwrites the pointer: after "Top" is opened it is Top's button. It must
            // not be used once that scene is unloaded, until another load has set it again.
            close = &root.CreateChild("Close").AddComponent<Close>();
            // The extra wiring comes last so that it can override any value set above and add
            // further components to the same root.
            if (auto it = wiring.find(name); it != wiring.end()) it->second(root, shell);
        });
    }
    // Loads the scene and runs its first frame.
    void Open(const std::string& name, LoadSceneMode mode) {
        SceneManager::LoadScene(name, mode);
        // LoadScene only queues the load. Carrying it out here makes the following frame the new
        // scene's first, in which its start hook runs.
        SceneManager::ApplyPending();
        driver.Frames(1);
    }
    // The single frame is enough for an unload to show in Loaded(). Tests in which the key opens
    // another scene run one more frame before they look.
    void Back() {
        engine::EventSystem::BackKey();
        driver.Frames(1);
    }
    // The scene must be loaded, because each step of the lookup is dereferenced at once. Reading a
    // group therefore also relies on its scene not having been unloaded yet.
    static engine::CanvasGroup& Group(const std::string& scene) {
        return *SceneManager::GetSceneByName(scene)->FindRoot("Canvas")->GetComponent<engine::CanvasGroup>();
    }
    static SceneController& Shell(const std::string& scene) {
        return *SceneManager::GetSceneByName(scene)->FindRoot("Canvas")->GetComponent<SceneController>();
    }
    // The names come in load order, which the tests compare exactly. Objects in the keep-alive
    // scene do not add an entry.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (engine::Scene* scene : SceneManager::GetLoadedScenes()) names.push_back(scene->name());
        return names;
    }
    // The event goes over the bus and not to one shell, so a block set while "Base" and "Top" are
    // loaded holds for both.
    static void SetIsCanClose(bool value) {
        EventBusSystem::EventBus::RaiseEvent<ISceneCloseHandler>([value](ISceneCloseHandler& h) { h.OnSetIsCanClose(value); });
    }

    std::vector<std::string> journal;
    // Extra editor values of a scene's shell, by scene name.
    std::map<std::string, std::function<void(engine::GameObject&, SceneController&)>> wiring;
    // The close button of the scene loaded last.
    Close* close = nullptr;
};

// Without a fade there is nothing to wait for, so the load hook follows the start hook within the
// one frame that Open runs.
TEST_F(SceneControllerTest, ASceneOpenedAloneDoesNotFadeAndLoadsOnItsFirstFrame) {
    EXPECT_EQ(journal, (std::vector<std::string>{"Base start", "Base load"}));
    EXPECT_FLOAT_EQ(Group("Base").alpha, 1);
    EXPECT_TRUE(Group("Base").interactable);
    EXPECT_FALSE(Shell("Base").isAnimationInProcess());
}

TEST_F(SceneControllerTest, ASceneOnTopFadesInThenTheBackKeyClosesOnlyIt) {
    journal.clear();
    Open("Top", LoadSceneMode::Additive);
    EXPECT_EQ(journal, (std::vector<std::string>{"Top start"}));
    EXPECT_FALSE(Group("Top").interactable);
    // The two waits bracket the fade. After 0.1 s it must be partway, and after another 0.12 s,
    // plus the frame in Back, it must be over. A changed fade length has to stay between these
    // marks or the waits must change too.
    driver.Seconds(0.1);
    EXPECT_GT(Group("Top").alpha, 0);
    EXPECT_LT(Group("Top").alpha, 1);
    Back();
    EXPECT_EQ(journal, (std::vector<std::string>{"Top start"})) << "the back key is ignored during a fade";

    driver.Seconds(0.12);
    EXPECT_EQ(journal, (std::vector<std::string>{"Top start", "Top load"}));
    EXPECT_FLOAT_EQ(Group("Top").alpha, 1);
    EXPECT_TRUE(Group("Top").interactable);

    Back();
    EXPECT_EQ(journal, (std::vector<std::string>{"Top start", "Top load", "Top close"})) << "the shell below ignores it";
    EXPECT_TRUE(Group("Top").interactable) << "the controls stay usable until the fade-out ends";
    driver.Seconds(0.1);
    // Reading the group here works only because the scene stays loaded until its fade-out ends.
    EXPECT_LT(Group("Top").alpha, 1);
    driver.Seconds(0.12);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base"}));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
}

TEST_F(SceneControllerTest, ACloseDuringTheFadeInClosesTheSceneWithoutItsLoadHook) {
    Open("Top", LoadSceneMode::Additive);
    driver.Seconds(0.1);
    // A close button is accepted in the middle of the fade-in, where the back key is ignored. The
    // wait is long enough for the rest of the fade-in to have ended, so a load hook that was still
    // due would show in the journal.
    close->TryClose();
    driver.Seconds(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"Base start", "Base load", "Top start", "Top close"}));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base"}));
}

// Every way of asking twice closes once: one hook call, one unload, and the scene below stays.
TEST_F(SceneControllerTest, AShellClosesOnce) {
    // The functions capture the fixture and read the close pointer when they run, so each round
    // presses the button of the "Top" it has just opened.
    const std::vector<std::pair<const char*, std::function<void()>>> twice = {
        {"two close buttons in one frame", [this] { close->TryClose(); close->TryClose(); }},
        {"a close button during the fade-out", [this] { close->TryClose(); driver.Frames(3); close->TryClose(); }},
        {"the back key, then a close button", [this] { Back(); close->TryClose(); }},
    };
    for (const auto& [how, ask] : twice) {
        Open("Top", LoadSceneMode::Additive);
        // The wait lets the fade-in finish, so that the start and load hooks are written before
        // the journal is cleared.
        driver.Seconds(0.25);
        journal.clear();
        logs.clear();
        ask();
        driver.Seconds(0.5);
        EXPECT_EQ(journal, (std::vector<std::string>{"Top close"})) << how;
        EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base"})) << how;
        EXPECT_EQ(CountLogged(engine::LogType::Error), 0) << how;
    }
}

TEST_F(SceneControllerTest, ABlockKeepsEveryLoadedSceneOpenUntilItIsLifted) {
    Open("Top", LoadSceneMode::Additive);
    driver.Seconds(0.25);
    journal.clear();
    SetIsCanClose(false);
    EXPECT_FALSE(Shell("Base").isCanClose());
    Back();
    close->TryClose();
    // This is longer than a whole fade-out, so a close that had been let through would have
    // removed "Top" by now.
    driver.Seconds(0.5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base", "Top"}));

    SetIsCanClose(true);
    close->TryClose();
    driver.Seconds(0.5);
    // The single entry shows that the two refused requests add no further closes after the block
    // is lifted.
    EXPECT_EQ(journal, (std::vector<std::string>{"Top close"}));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base"}));
}

TEST_F(SceneControllerTest, AScenesOwnBlockEndsWithItsShell) {
    Open("Top", LoadSceneMode::Additive);
    SetIsCanClose(false);
    // Opening "Exit" alone replaces both blocked scenes. It also skips the fade, so the back key
    // is accepted right after Open.
    Open("Exit", LoadSceneMode::Single);
    journal.clear();
    Back();
    EXPECT_EQ(journal, (std::vector<std::string>{"Exit close"})) << "a scene loaded after a block starts unblocked";
}

TEST_F(SceneControllerTest, AShellThatLoadsAnotherSceneLeavesForItAloneWithoutAFade) {
    wiring["Top"] = [](engine::GameObject&, SceneController& shell) {
        shell.isLoadAnotherScene = true;
        shell.sceneToLoadOnExit = "Exit";
    };
    Open("Top", LoadSceneMode::Additive);
    driver.Seconds(0.25);
    journal.clear();
    close->TryClose();
    close->TryClose();
    // Two frames are far less than a fade-out, so this passes only if the shell leaves at once.
    // "Base" goes as well, because "Exit" replaces all that was open.
    driver.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Top close", "Exit start", "Exit load"}));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Exit"}));
}

TEST_F(SceneControllerTest, ABackPressTakenByAnOverlayReachesNoShell) {
    Open("Top", LoadSceneMode::Additive);
    driver.Seconds(0.25);
    journal.clear();
    engine::GameObject& overlay = SceneManager::KeepAliveScene().CreateRoot("Advertisement");
    // The overlay has no component that answers the key. Being modal is enough to keep the press
    // from the shells.
    engine::EventSystem::SetModal(overlay);
    Back();
    driver.Seconds(0.5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base", "Top"}));
}

// The plain back-key handler in "Top", with its exit settings.
class CloseSceneTest : public SceneControllerTest {
protected:
    void Wire(bool justCloseScene, bool justLoadScene) {
        wiring["Top"] = [justCloseScene, justLoadScene](engine::GameObject& root, SceneController& shell) {
            // The shell would answer the same back key, so it is switched off and CloseScene alone
            // decides what happens to "Top".
            shell.SetEnabled(false);
            auto& closer = root.AddComponent<CloseScene>();
            closer.sceneName = justLoadScene ? "Exit" : "Top";
            closer.justCloseScene = justCloseScene;
            closer.justLoadScene = justLoadScene;
        };
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start, so this drops lines
        // that begin with "[Scene]" and keeps one such as "1 - Top: Closed!".
        for (const Line& line : logs)
            if (line.message.rfind("[Scene]", 0) != 0) lines.push_back(line.message);
        return lines;
    }
};

TEST_F(CloseSceneTest, LogsTheScenesAndClosesItsSceneWhenTopmost) {
    Wire(true, false);
    Open("Top", LoadSceneMode::Additive);
    logs.clear();
    Back();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Scenes Count: 2", "0 - Base: False", "1 - Top: True", "1 - Top: Closed!",
                                                 "Close justCloseScene"}));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base"}));
}

TEST_F(CloseSceneTest, OpensItsSceneAloneOrDoesNothing) {
    Wire(false, true);
    Open("Top", LoadSceneMode::Additive);
    Back();
    driver.Frames(1);
    EXPECT_TRUE(Logged("Close justLoadScene"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Exit"}));

    // With both settings off the handler still logs the topmost scene as closed, yet nothing is
    // unloaded. "Base" is opened alone first to remove "Exit" and put "Top" back at index 1.
    Wire(false, false);
    Open("Base", LoadSceneMode::Single);
    Open("Top", LoadSceneMode::Additive);
    Back();
    driver.Frames(1);
    EXPECT_TRUE(Logged("1 - Top: Closed!"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base", "Top"}));
}

TEST_F(CloseSceneTest, LogsAlsoWhenItsSceneIsNotTheTopmost) {
    Wire(true, false);
    Open("Top", LoadSceneMode::Additive);
    Open("Exit", LoadSceneMode::Additive);
    logs.clear();
    Back();
    EXPECT_TRUE(Logged("Scenes Count: 3"));
    // True marks the handler's own scene wherever it stands in the list, while the "Closed!" line
    // needs it to be the last one. Here "Exit" at index 2 is the last.
    EXPECT_TRUE(Logged("1 - Top: True"));
    EXPECT_FALSE(Logged("1 - Top: Closed!"));
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Base", "Top", "Exit"})) << "the topmost shell is still fading in";
}

class InputBlockControllerTest : public UiTest {};

TEST_F(InputBlockControllerTest, TheBlockerTakesTheTouchesOnlyWhileBlocking) {
    engine::Image* under = nullptr;
    engine::Image* blocker = nullptr;
    build = [&](engine::GameObject& root) {
        under = &Child(root, "Button", {400, 400}).AddComponent<engine::Image>();
        engine::GameObject& cover = Child(root, "Blocker", {1080, 1920});
        blocker = &cover.AddComponent<engine::Image>();
        // The cover starts out letting touches through, so the first raycast reaches the button
        // although the cover is larger and lies over it.
        blocker->raycastTarget = false;
        cover.AddComponent<InputBlockController>().blockImage = blocker;
    };
    Load();
    auto toggle = [](bool blocking) {
        EventBusSystem::EventBus::RaiseEvent<IInputBlockHandler>([blocking](IInputBlockHandler& h) { h.OnToggle(blocking); });
    };
    // Half of 1080 by 1920, a point that lies inside both images, so the blocking state alone
    // decides which one is hit.
    const engine::Vector2 centre{540, 960};
    EXPECT_EQ(engine::EventSystem::Raycast(centre), under);
    toggle(true);
    EXPECT_EQ(engine::EventSystem::Raycast(centre), blocker);
    toggle(false);
    EXPECT_EQ(engine::EventSystem::Raycast(centre), under);
}

}  // namespace
