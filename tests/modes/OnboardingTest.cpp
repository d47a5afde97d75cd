/*
 * Plays the onboarding scene from the welcome page to the menu, checking the page order, the
 * tutorial's timed steps and what is left when the scene goes early. One plain test tries the page
 * arithmetic without a scene. The fixture opens the scene with Open, or with Reopen once the
 * modules run, and StartTutorial goes on to the tutorial page and hands back its controller. From
 * there a test taps, drags or calls the controller, lets the driver run time, and reads alphas,
 * touch flags and shown panels. The tutorial moves on timers, so each wait counts from the action
 * before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "modes/FingerTutorial.h"
#include "modes/OnBoardingController.h"
#include "modes/TutorialController.h"
#include "support/GameSceneTest.h"

namespace {

using engine::GameObject;

const std::string kWelcomeNext = "Onboarding/Canvas/SafeArea/Welcome/Next";
const std::string kTutorialNext = "Onboarding/Tutorial/SafeArea/Next";
const std::string kModesNext = "Onboarding/Canvas/SafeArea/Modes/Next";
const std::string kSpotA = "Onboarding/Tutorial/SafeArea/Board/Cell_0_2";
const std::string kSpotB = "Onboarding/Tutorial/SafeArea/Board/Cell_0_4";
// These two paths hold only while the tile lies in its tray slot; once it may have been carried,
// ask TileNow for the current one.
const std::string kTile1 = "Onboarding/Tutorial/SafeArea/Tray/Slot1/Tile";
const std::string kTile2 = "Onboarding/Tutorial/SafeArea/Tray/Slot2/Tile";

TEST(OnBoardingControllerTest, NextGoesToTheFollowingPageAndFromTheLastOrOutsideToTheMenu) {
    struct Case {
        int current, count;
        std::optional<int> next;
    };
    // An empty next stands for the menu. {1, 3} gives 2, while {2, 3} would give 3, which is not
    // below the count. {-1, 3} would give a valid 0 by adding one, so the current page itself has
    // to be checked, not just the result.
    const Case cases[] = {{0, 3, 1}, {1, 3, 2}, {2, 3, std::nullopt}, {0, 1, std::nullopt},
                          {0, 0, std::nullopt}, {3, 3, std::nullopt}, {7, 3, std::nullopt}, {-1, 3, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(OnBoardingController::NextPage(c.current, c.count), c.next) << c.current << " of " << c.count;
}

// The onboarding scene over the started modules, as the loading screen opens it.
class OnboardingTest : public GameSceneTest {
protected:
    void Open() {
        Boot();
        Reopen();
    }
    // Over the running modules, as "How to play" opens it again.
    void Reopen() {
        engine::SceneManager::LoadScene("Onboarding");
        // The load is not carried out inside LoadScene, so frames have to run before the new scene
        // can be looked up.
        automation.Frames(2);
        ASSERT_NE(engine::SceneManager::GetSceneByName("Onboarding"), nullptr);
    }
    // The tutorial page shown, its first frame run.
    TutorialController& StartTutorial(bool booted = false) {
        // The flag is for a test that opens the tutorial several times over modules started once.
        if (booted)
            Reopen();
        else
            Open();
        Tap(kWelcomeNext);
        // The controller lives in the scene, so this reference is good only until the scene is
        // left; take a new one after each opening.
        return *automation.Find("Onboarding/Tutorial")->GetComponent<TutorialController>();
    }
    // Reads the colour of a Text. The congratulations window fades through its CanvasGroup instead
    // and is read there.
    float Alpha(const std::string& path) { return automation.Find(path)->GetComponent<engine::Text>()->color.a; }
    bool Touchable(const std::string& path) {
        return automation.Find(path)->GetComponent<engine::CanvasGroup>()->blocksRaycasts;
    }
    // Not limited to 0..1: Reset takes the alpha below zero, and the tests rely on seeing that.
    static float FingerAlpha(const engine::Handle<FingerTutorial>& finger) { return finger->fingerImage->color.a; }
    // A tile's path wherever it lies: in the tray, or carried onto the tutorial's canvas.
    std::string TileNow(GameObject& tile) { return engine::AutomationDriver::PathOf(tile); }
};

TEST_F(OnboardingTest, ThePagesFollowEachOtherAndTheLastOpensTheMenuAlone) {
    Open();
    EXPECT_TRUE(Shown("Onboarding/Canvas/SafeArea/Welcome"));
    EXPECT_FALSE(Shown("Onboarding/Tutorial"));
    EXPECT_FALSE(Shown("Onboarding/Canvas/SafeArea/Modes"));
    Tap(kWelcomeNext);
    EXPECT_FALSE(Shown("Onboarding/Canvas/SafeArea/Welcome"));
    EXPECT_TRUE(Shown("Onboarding/Tutorial"));
    // The tutorial event turns the page as Next does.
    EventBusSystem::EventBus::RaiseEvent<ITutorialHandler>([](ITutorialHandler& h) { h.OnNext(); });
    // The event was raised past the driver, so a frame is run here before the pages are read.
    automation.Frames(1);
    EXPECT_FALSE(Shown("Onboarding/Tutorial"));
    EXPECT_TRUE(Shown("Onboarding/Canvas/SafeArea/Modes"));
    Tap(kModesNext);
    automation.Frames(2);
    // A count of one proves that the menu replaced the onboarding and was not laid over it.
    ASSERT_EQ(engine::SceneManager::GetLoadedScenes().size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetLoadedScenes()[0]->name(), "MainMenu");
}

TEST_F(OnboardingTest, WithNoPagesOrAStartOutsideTheListNextOpensTheMenu) {
    Boot();
    for (int start : {0, 5}) {
        // Opened anew for each start, because the pass before left for the menu and its controller
        // went with the scene.
        Reopen();
        auto* controller = automation.Find("Onboarding/Canvas")->GetComponent<OnBoardingController>();
        // Start 0 is outside only because the list is emptied; start 5 keeps the pages and lies
        // past their end.
        if (start == 0) controller->pages.clear();
        controller->currentPage = start;
        controller->OnNext();
        automation.Frames(2);
        EXPECT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr) << start;
        EXPECT_EQ(engine::SceneManager::GetSceneByName("Onboarding"), nullptr) << start;
    }
}

TEST_F(OnboardingTest, StepOnesDescriptionAndFingerComeHalfASecondInAndItsSpotTakesTouchesOnlyThen) {
    TutorialController& tutorial = StartTutorial();
    for (const char* path : {"Description1", "Description2", "Description3"})
        EXPECT_EQ(Alpha(std::string("Onboarding/Tutorial/SafeArea/") + path), 0) << path;
    // The step headings switch by their enabled flag, the descriptions by alpha, so each is
    // checked in its own way.
    EXPECT_TRUE(automation.Find("Onboarding/Tutorial/SafeArea/Step1")->GetComponent<engine::Text>()->enabled());
    EXPECT_FALSE(automation.Find("Onboarding/Tutorial/SafeArea/Step2")->GetComponent<engine::Text>()->enabled());
    EXPECT_FALSE(Touchable(kSpotA));
    EXPECT_FALSE(Touchable(kTile1));
    EXPECT_FALSE(Touchable(kTile2));
    // Creation takes one from a full alpha, 1 - 1 = 0. The Reset at the start of the step takes
    // one more, which gives the -1 expected further down.
    EXPECT_EQ(FingerAlpha(tutorial.finger00), 0) << "lowered by one when created";
    std::string error;
    EXPECT_FALSE(automation.Tap(kSpotA, error)) << "the spot ignores touches before its step";
    EXPECT_FALSE(tutorial.isPartComplete00);

    automation.Seconds(0.5);
    EXPECT_TRUE(Touchable(kSpotA));
    EXPECT_GT(Alpha("Onboarding/Tutorial/SafeArea/Description1"), 0);
    // The upper bound shows that the fade has only just begun at half a second, and did not start
    // with the page.
    EXPECT_LT(Alpha("Onboarding/Tutorial/SafeArea/Description1"), 0.2f);
    // Reset from 0 to -1 and fading in: the finger bobs, unseen for the first half of the fade.
    EXPECT_LT(FingerAlpha(tutorial.finger00), 0);
    // -35 is the height at rest, so any other value means the bobbing has started, though the
    // finger can't be seen yet.
    EXPECT_NE(tutorial.finger00->fingerTransform->transform().localPosition().y, -35);
    // 0.5 + 0.55 = 1.05 s into the page, both fades have come to their end.
    automation.Seconds(0.55);
    EXPECT_FLOAT_EQ(Alpha("Onboarding/Tutorial/SafeArea/Description1"), 1);
    EXPECT_FLOAT_EQ(FingerAlpha(tutorial.finger00), 1);
}

TEST_F(OnboardingTest, EachStepsTapCountsOnce) {
    TutorialController& tutorial = StartTutorial();
    automation.Seconds(0.6);
    Tap(kSpotA);
    EXPECT_TRUE(tutorial.isPartComplete00);
    EXPECT_FALSE(Touchable(kSpotA));
    EXPECT_TRUE(automation.Find(kSpotA + "/Selection")->activeSelf()) << "the spot is selected as on a board";
    // Called directly, since the spot no longer takes touches. A second count here would start
    // step 2 twice.
    tutorial.SelectCell();
    automation.Seconds(0.6);
    EXPECT_TRUE(Touchable(kTile1)) << "step 2 began once";
    // The first 0.6 s covers the wait of step 2, this one the fades that swap the two
    // descriptions.
    automation.Seconds(0.5);
    EXPECT_TRUE(automation.Find("Onboarding/Tutorial/SafeArea/Step2")->GetComponent<engine::Text>()->enabled());
    EXPECT_FALSE(automation.Find("Onboarding/Tutorial/SafeArea/Step1")->GetComponent<engine::Text>()->enabled());
    EXPECT_FLOAT_EQ(Alpha("Onboarding/Tutorial/SafeArea/Description1"), 0);
    EXPECT_FLOAT_EQ(Alpha("Onboarding/Tutorial/SafeArea/Description2"), 1);
    // The second tile stays closed until step 3, so a player can't take the tiles out of order.
    EXPECT_FALSE(Touchable(kTile2));
}

TEST_F(OnboardingTest, ATilePlacedBeforeStepThreeEndsTheTutorialOnlyOnceItsTapRuns) {
    TutorialController& tutorial = StartTutorial();
    automation.Seconds(0.6);
    Tap(kSpotA);
    automation.Seconds(0.6);
    Tap(kTile1);
    automation.Seconds(0.6);
    // Already on a spot, as a script could leave it.
    tutorial.cellCheck->selectedLockedGUID = "placed";
    // The id alone ends nothing: the completion check does not run until SelectGuessCell2 starts
    // it.
    automation.Seconds(3);
    EXPECT_FALSE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));
    tutorial.SelectGuessCell2();
    // Hidden at 0.95 s after the call and shown at 1.05 s, which holds the delay to about one
    // second.
    automation.Seconds(0.95);
    EXPECT_FALSE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));
    EXPECT_FALSE(Touchable(kTile2)) << "the tile is found at once and its receiver goes off";
    automation.Seconds(0.1);
    EXPECT_TRUE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));
}

TEST_F(OnboardingTest, TheFingerRestsAtItsPlaceBobsAndFadesAndTheArrowsShowAndHideTheFirst) {
    TutorialController& tutorial = StartTutorial();
    FingerTutorial& finger = *tutorial.finger01;
    GameObject& image = *finger.fingerTransform;
    finger.Reset();
    // Reset puts the image back at its rest place outright but lowers the alpha by one from what
    // it was: 0 becomes -1, and a second Reset would go lower still.
    EXPECT_EQ(image.transform().localPosition(), (engine::Vector3{6.6f, -35, 0}));
    EXPECT_FLOAT_EQ(FingerAlpha(tutorial.finger01), -1) << "lowered again, not set";
    finger.Show();
    // moveYDuration is one leg of the bob, from -35 to moveY; the way back takes as long again.
    automation.Seconds(finger.moveYDuration);
    EXPECT_NEAR(image.transform().localPosition().y, finger.moveY, 0.5f);
    automation.Seconds(finger.moveYDuration);
    EXPECT_NEAR(image.transform().localPosition().y, -35, 0.5f) << "and back";
    finger.Hide();
    // The extra 0.05 s lets the last frame of the fade fall inside the wait.
    automation.Seconds(finger.fadeOutDuration + 0.05);
    EXPECT_FLOAT_EQ(FingerAlpha(tutorial.finger01), 0);

    // The keys are read every frame.
    automation.Seconds(2);
    // By now the fade-in of step 1 is over and the finger stands at 1, so the 0 read next can come
    // only from the key. The keys act on finger00, not on the finger moved above.
    automation.Key(engine::KeyCode::DownArrow);
    automation.Seconds(0.4);
    EXPECT_FLOAT_EQ(FingerAlpha(tutorial.finger00), 0);
    automation.Key(engine::KeyCode::UpArrow);
    automation.Seconds(0.4);
    EXPECT_FLOAT_EQ(FingerAlpha(tutorial.finger00), 1);
}

TEST_F(OnboardingTest, TheCongratulationsWindowFadesInAndThenShowsThePanel) {
    TutorialController& tutorial = StartTutorial();
    // Called directly, so the window is tested without playing the steps that lead to it.
    tutorial.ShowCongratulationsScreen();
    automation.Frames(1);
    EXPECT_TRUE(Shown("Onboarding/Tutorial/SafeArea/Congratulations"));
    // One frame of the fade has already run, hence a small bound and not exactly 0.
    EXPECT_LT(automation.Find("Onboarding/Tutorial/SafeArea/Congratulations")->GetComponent<engine::CanvasGroup>()->alpha, 0.1f);
    EXPECT_FALSE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));
    automation.Seconds(0.5);
    EXPECT_FLOAT_EQ(automation.Find("Onboarding/Tutorial/SafeArea/Congratulations")->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));
}

// Steps, fades, fingers and the completion check all end with the scene, whenever it goes: in
// step 1's wait, in step 2's wait and fades, and while the completion check waits for the tile.
TEST_F(OnboardingTest, LeavingTheTutorialMidStepLeavesNothingRunning) {
    Boot();
    for (int stepsDone = 0; stepsDone < 3; ++stepsDone) {
        TutorialController& tutorial = StartTutorial(true);
        // With no step done the scene goes at 0.2 s, inside the half-second wait of step 1. With
        // one done it goes right after the tap on spot A, and with two 0.6 s after
        // SelectGuessCell2, inside its wait of about one second.
        automation.Seconds(0.2);
        if (stepsDone >= 1) {
            automation.Seconds(0.4);
            Tap(kSpotA);
        }
        if (stepsDone >= 2) {
            automation.Seconds(0.6);
            Tap(kTile1);
            automation.Seconds(0.6);
            tutorial.SelectGuessCell2();
            automation.Seconds(0.6);
        }
        engine::SceneManager::LoadScene("MainMenu");
        // Longer than the waits and fades cut short above, so one that outlived its scene would
        // run now and log its error before the count.
        automation.Seconds(3);
        EXPECT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
        EXPECT_EQ(CountLogged(engine::LogType::Error) + CountLogged(engine::LogType::Exception), 0) << stepsDone;
    }
}

// A newcomer's first launch: the welcome page, the tutorial played on its demo cells (the last tile
// dropped off the board once), how to play, the ways to play, the menu; the next launch opens the menu.
TEST_F(OnboardingTest, AFirstLaunchPlaysTheTutorialThroughAndALaterOneOpensTheMenu) {
    // Goes in by the startup scene and not by Boot, so the choice between onboarding and menu is
    // made by the launch itself.
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();
    // Stops at the first frame that has the scene; the limit of 600 turns a launch that never gets
    // there into a failed assertion, not a hang.
    for (int i = 0; i < 600 && !engine::SceneManager::GetSceneByName("Onboarding"); ++i) automation.Frames(1);
    ASSERT_NE(engine::SceneManager::GetSceneByName("Onboarding"), nullptr) << "a first launch opens the onboarding";
    // Read while the welcome page is still up: the flag is off once the onboarding opens, not once
    // it is finished.
    EXPECT_FALSE(Data().isShowOnboarding);
    Tap(kWelcomeNext);

    // Both tiles are looked up before any move, as their tray paths stop working when they are
    // carried off.
    GameObject& tile1 = *automation.Find(kTile1);
    GameObject& tile2 = *automation.Find(kTile2);
    automation.Seconds(0.6);
    Tap(kSpotA);
    automation.Seconds(0.6);
    Tap(kTile1);
    automation.Seconds(0.6);
    // World positions are compared, because the tile and the spot may have different parents.
    EXPECT_EQ(tile1.transform().position(), automation.Find(kSpotA)->transform().position()) << "the tile lies on spot A";

    Drag(TileNow(tile2), "Onboarding/Tutorial/SafeArea/Step3");
    automation.Seconds(0.6);
    EXPECT_EQ(TileNow(tile2), kTile2) << "dropped off the board, it flew back to the tray";
    // 0.6 + 2 = 2.6 s after the drop the tutorial is still open, so a tile that flew back does not
    // count as placed.
    automation.Seconds(2);
    EXPECT_FALSE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));
    Drag(TileNow(tile2), kSpotB);
    automation.Seconds(0.6);
    EXPECT_EQ(tile2.transform().position(), automation.Find(kSpotB)->transform().position());
    // The completion check has its delay after the drop, so the panel is looked for only 2.2 s
    // later.
    automation.Seconds(1.6);
    EXPECT_TRUE(Shown("Onboarding/Tutorial/SafeArea/HowToPlay"));

    Tap(kTutorialNext);
    EXPECT_FALSE(Shown(TileNow(tile2))) << "the placed tiles go with their page";
    Tap(kModesNext);
    automation.Frames(2);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetLoadedScenes().size(), 1u);

    // Cleared so that the lines searched below come from the second launch alone.
    logs.clear();
    Relaunch();
    EXPECT_TRUE(Logged("[Scene] Loaded MainMenu (single)"));
    EXPECT_FALSE(Logged("[Scene] Loaded Onboarding (single)"));
}

}  // namespace
