/*
 * Plays the game up to the leaderboard screen and reads the list from the object tree it prints.
 * The date comes from a settings file, so the same date must give the same list and another date a
 * different one. All runs of a test share one data folder, so only the first meets the onboarding
 * pages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RunGame.h"
#include "support/GrantedPermission.h"
#include "support/ScratchFolder.h"

namespace {

// The game from outside: the automation driver on stdin, a user settings file fixing the date.
class LeaderboardRunTest : public testing::Test {
protected:
    // The settings folder, the permission and the script must all be in place before the first
    // run; the environment variable is inherited by the game.
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        folder.Write("config/equagrid/settings.json",
                     R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00"}})");
        GrantNotificationPermission(folder / "data");
        // A first launch shows the onboarding pages, each left by its Next; a later one finds no
        // such page and goes on.
        folder.Write("commands.txt",
                     "seconds 3\ntap Onboarding/Canvas/SafeArea/Welcome/Next\nframes 1\ntap Onboarding/Tutorial/SafeArea/Next\nframes 1\n"
                     "tap Onboarding/Canvas/SafeArea/Modes/Next\nseconds 1\ntap MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Leaderboard\n"
                     "frames 3\ntree\nquit\n");
    }
    // Every row of the list, name and score, top to bottom.
    std::vector<std::pair<std::string, std::string>> Rows() {
        GameRun run = RunGame("--automation --data-dir " + (folder / "data").string() + " < " + (folder / "commands.txt").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::pair<std::string, std::string>> rows;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            // Skips the log and the answers of other commands; only a tree has "objects".
            if (line.rfind("{\"ok\":true,\"objects\"", 0) != 0) continue;
            const std::string prefix = "Leaderboard/Canvas/SafeArea/List/Rows/Content/Row#";
            const nlohmann::json tree = nlohmann::json::parse(line);
            for (const auto& object : tree["objects"]) {
                std::string path = object["path"];
                if (path.rfind(prefix, 0) != 0 || !object.contains("text")) continue;
                if (path.ends_with("/Name")) rows.emplace_back(object["text"], "");
                // Fills in the row added last, so it relies on the tree listing each row's Name
                // before its Score.
                if (path.ends_with("/Score")) rows.back().second = object["text"];
            }
        }
        return rows;
    }

    ScratchFolder folder;
};

TEST_F(LeaderboardRunTest, TwoRunsOnAFixedDateListTheSameNamesAndScores) {
    std::vector<std::pair<std::string, std::string>> first = Rows();
    // Without this check two empty lists would count as equal and the test would pass with no
    // leaderboard at all.
    ASSERT_EQ(first.size(), 400u);
    EXPECT_EQ(Rows(), first);
    // Moves the date one day on and leaves the rest as it was, so a changed list can be put down
    // to the date.
    folder.Write("config/equagrid/settings.json",
                 R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-15T12:00:00"}})");
    EXPECT_NE(Rows(), first) << "the settings file's date decides the list";
}

}  // namespace
