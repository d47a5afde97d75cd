/*
 * Drives the game-services bench by its buttons, once with a sign-in that succeeds and once with
 * one set to fail. Results are read from three places: the log, the JSON file in the data folder
 * and the leaderboard object under DontDestroyOnLoad.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "progression/GameServicesController.h"
#include "support/GameSceneTest.h"

namespace {

// The game-services test bench in the whole game with the desktop stand-in.
class GameServicesTestSceneTest : public GameSceneTest {
protected:
    void Open() {
        Boot();
        engine::SceneManager::LoadScene("GameServicesTest");
        automation.Frames(1);
        automation.Seconds(0.6);  // the sign-in's answer
    }
    std::filesystem::path File() const { return data / "game-services.json"; }
    // Matches the start of a message only, for lines whose tail the test does not fix, such as the
    // name after "100 by".
    bool LoggedStartingWith(const std::string& start) const {
        for (const Line& line : logs)
            if (line.message.rfind(start, 0) == 0) return true;
        return false;
    }
};

TEST_F(GameServicesTestSceneTest, AfterASuccessfulSignInPostsAreStored) {
    Open();
    EXPECT_TRUE(Logged("[Game services] Signed in"));
    Tap("GameServicesTest/Canvas/SafeArea/PostScore");
    Tap("GameServicesTest/Canvas/SafeArea/PostScore");
    EXPECT_TRUE(Logged("Posted new score to leaderboard"));
    nlohmann::json stored = nlohmann::json::parse(ScratchFolder::Read(File()));
    // Two posts leave one best of 100 but two entries in the list, so a second post adds to the
    // scores and does not replace the first.
    EXPECT_EQ(stored["equagrid_endless_best"]["best"], 100);
    EXPECT_EQ(stored["equagrid_endless_best"]["scores"].size(), 2u);

    Tap("GameServicesTest/Canvas/SafeArea/GetLeaderboard");
    EXPECT_TRUE(Logged("[Test Leaderboard] Leaderboard data valid: True"));
    EXPECT_TRUE(Logged("[Test Leaderboard] Approx:2 have 2"));
    Tap("GameServicesTest/Canvas/SafeArea/OpenLeaderboard");
    automation.Frames(1);
    EXPECT_TRUE(LoggedStartingWith("[Status] Leaderboard loading: equagrid_endless_best count = 2\n100 by "));
    Tap("GameServicesTest/Canvas/SafeArea/OpenCertainLeaderboard");
    ASSERT_NE(automation.Find("DontDestroyOnLoad/GameServicesLeaderboard"), nullptr);
    Tap("DontDestroyOnLoad/GameServicesLeaderboard/Close");
    automation.Frames(1);
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/GameServicesLeaderboard"), nullptr);
}

TEST_F(GameServicesTestSceneTest, AfterAFailedSignInNothingIsPosted) {
    // Has to come before Open, which boots the game and waits for the sign-in's answer.
    UseSettings(R"({"DesktopGameServices": {"signInResult": "failure"}})");
    Open();
    Tap("GameServicesTest/Canvas/SafeArea/PostScore");
    EXPECT_TRUE(Logged("[Game services] Not connected: the high score cannot be posted"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    Tap("GameServicesTest/Canvas/SafeArea/OpenCertainLeaderboard");
    // As long as the wait in Open, so the repeated sign-in has its answer too, and the leaderboard
    // must still be absent after it.
    automation.Seconds(0.6);
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/GameServicesLeaderboard"), nullptr) << "it signs in again instead";
}

}  // namespace
