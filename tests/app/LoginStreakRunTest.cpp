#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Format.h"
#include "support/RunGame.h"
#include "support/ScopedTimeZone.h"
#include "support/ScratchFolder.h"

namespace {

// The game launched from outside on the days a user settings file fixes, in the zone of TZ, each
// run reaching the main menu: the days-in-a-row counter the save file keeps.
class LoginStreakRunTest : public testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1); }

    // One launch at that local time; the first goes through the first-launch page to the menu.
    void LaunchOn(const std::string& date) {
        folder.Write("config/equagrid/settings.json",
                     engine::Format(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "{0}"}})", date));
        const bool first = !std::filesystem::exists(folder / "data" / "PlayerData.json");
        folder.Write("commands", first ? "seconds 3\ntap Onboarding/Canvas/SafeArea/Welcome/Next\nframes 1\ntap Onboarding/Tutorial/SafeArea/Next\n"
                                                "frames 1\ntap Onboarding/Canvas/SafeArea/Modes/Next\nseconds 1\nquit\n"
                                              : "seconds 3\nquit\n");
        GameRun run = RunGame("--automation --data-dir " + (folder / "data").string() + " < " + folder.File("commands"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[Scene] Loaded MainMenu (single)"), std::string::npos) << date << "\n" << run.output;
    }
    std::string DaysInRow() const {
        const std::string file = ScratchFolder::Read(folder / "data" / "PlayerData.json");
        const std::string key = "\"DaysInRow\":{\"currentValue\":";
        const size_t at = file.find(key);
        return at == std::string::npos ? file : file.substr(at + key.size(), file.find('}', at) - at - key.size());
    }

    ScratchFolder folder;
};

TEST_F(LoginStreakRunTest, ThreeDaysAcrossTheSpringChangeInBerlinCountZeroOneTwo) {
    ScopedTimeZone berlin("Europe/Berlin");
    const char* days[] = {"2025-03-29T12:00:00+01:00", "2025-03-30T12:00:00+02:00", "2025-03-31T12:00:00+02:00"};
    for (int i = 0; i < 3; ++i) {
        LaunchOn(days[i]);
        EXPECT_EQ(DaysInRow(), std::to_string(i)) << days[i];
    }
}

TEST_F(LoginStreakRunTest, AFlightFromTokyoToLosAngelesKeepsTheStreakGoing) {
    {
        ScopedTimeZone tokyo("Asia/Tokyo");
        LaunchOn("2025-03-09T12:00:00+09:00");
        LaunchOn("2025-03-10T12:00:00+09:00");
    }
    ScopedTimeZone losAngeles("America/Los_Angeles");
    LaunchOn("2025-03-11T12:00:00-07:00");
    EXPECT_EQ(DaysInRow(), "2");
}

}  // namespace
