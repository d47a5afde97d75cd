/*
 * Plays a new player's first launch by script and then launches the game again on the same data
 * folder. Play writes the commands, runs the game and sorts its answers; the test then compares
 * the trees taken at chosen moments. What the first run saved is what lets the second open the
 * menu directly, so the order of the two matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/ScratchFolder.h"

namespace {

// A newcomer through the front door: the game run with `--automation` on a fresh data folder.
class OnboardingRunTest : public testing::Test {
protected:
    void SetUp() override { setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1); }

    // One run of the commands; each answer of the run, and per "tree" every object by its path.
    struct Run {
        // Holds the answers of all commands, trees included, in the order of the script.
        std::vector<nlohmann::json> answers;
        std::vector<std::map<std::string, nlohmann::json>> trees;
    };
    Run Play(const std::string& commands) {
        folder.Write("commands.txt", commands);
        GameRun run = RunGame("--automation --data-dir " + (folder / "data").string() + " < " + (folder / "commands.txt").string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        Run out;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);) {
            // Log lines may be mixed into the output; only lines that start like an answer are
            // parsed.
            if (line.rfind("{\"ok\"", 0) != 0) continue;
            out.answers.push_back(nlohmann::json::parse(line));
            if (!out.answers.back().contains("objects")) continue;
            std::map<std::string, nlohmann::json>& tree = out.trees.emplace_back();
            // Keyed by path, so of several objects with the same path the last one stays.
            for (const auto& object : out.answers.back()["objects"]) tree[object["path"]] = object;
        }
        return out;
    }
    // An object that isn't in the tree counts as inactive, so a false result alone doesn't show
    // that it exists.
    static bool Active(const std::map<std::string, nlohmann::json>& tree, const std::string& path) {
        auto it = tree.find(path);
        return it != tree.end() && it->second["active"].get<bool>();
    }

    ScratchFolder folder;
};

TEST_F(OnboardingRunTest, ANewcomerPlaysTheTutorialThroughToTheMenuAndTheNextLaunchOpensTheMenu) {
    const std::string tutorial = "Onboarding/Tutorial/SafeArea/";
    // The trees are taken, from index 0, after the launch, key down, key up, the drop off the
    // board, the drop on the last spot, the tutorial's Next and the Modes page's Next.
    Run first = Play(
        "seconds 3\ntree\n"
        "tap Onboarding/Canvas/SafeArea/Welcome/Next\nseconds 0.6\n"
        // The arrows show and hide the first finger.
        "key down\nseconds 0.4\ntree\nkey up\nseconds 0.4\ntree\n"
        "tap " + tutorial + "Board/Cell_0_2\nseconds 0.6\n"
        "tap " + tutorial + "Tray/Slot1/Tile\nseconds 0.6\n"
        // The last tile dropped off the board flies back; dropped on the last spot it ends the tutorial.
        "drag " + tutorial + "Tray/Slot2/Tile " + tutorial + "Step3\nseconds 2\ntree\n"
        "drag " + tutorial + "Tray/Slot2/Tile " + tutorial + "Board/Cell_0_4\nseconds 2\ntree\n"
        "tap " + tutorial + "Next\nframes 1\ntree\n"
        "tap Onboarding/Canvas/SafeArea/Modes/Next\nseconds 1\ntree\nquit\n");
    // A tap or drag on a path that doesn't exist is answered with ok false, so a step that went
    // astray shows up here first.
    for (const nlohmann::json& answer : first.answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    ASSERT_EQ(first.trees.size(), 7u);
    EXPECT_TRUE(Active(first.trees[0], "Onboarding/Canvas/SafeArea/Welcome"));
    EXPECT_FALSE(Active(first.trees[0], "Onboarding/Tutorial"));

    const std::string finger = tutorial + "Finger00/Finger";
    // The last two digits are the alpha: 00 is fully transparent, so key down has hidden the
    // finger. An opaque colour is written without them.
    EXPECT_EQ(first.trees[1][finger]["color"], "#FFFFFF00");
    EXPECT_EQ(first.trees[2][finger]["color"], "#FFFFFF");

    EXPECT_TRUE(first.trees[3].contains(tutorial + "Tray/Slot2/Tile")) << "back in the tray";
    EXPECT_FALSE(Active(first.trees[3], tutorial + "HowToPlay"));
    EXPECT_TRUE(Active(first.trees[4], tutorial + "HowToPlay"));
    // A placed tile leaves its tray slot, so its old path must be gone and not just inactive.
    EXPECT_FALSE(first.trees[4].contains(tutorial + "Tray/Slot2/Tile")) << "on the board";
    EXPECT_EQ(first.trees[4][tutorial + "Description3"]["text"], "Drag the other tile onto the last empty spot.");

    EXPECT_FALSE(Active(first.trees[5], "Onboarding/Tutorial"));
    EXPECT_TRUE(Active(first.trees[5], "Onboarding/Canvas/SafeArea/Modes"));
    // No path of the onboarding scene may remain, which shows that it was unloaded and not merely
    // hidden.
    for (const auto& [path, object] : first.trees[6]) EXPECT_EQ(path.rfind("Onboarding/", 0), std::string::npos) << path;
    EXPECT_TRUE(Active(first.trees[6], "MainMenu/Canvas"));

    // The script taps nothing, so the game has to reach the menu by itself.
    Run second = Play("seconds 3\ntree\nquit\n");
    ASSERT_EQ(second.trees.size(), 1u);
    EXPECT_TRUE(Active(second.trees[0], "MainMenu/Canvas"));
    for (const auto& [path, object] : second.trees[0]) EXPECT_EQ(path.rfind("Onboarding/", 0), std::string::npos) << path;
}

}  // namespace
