/*
 * Drives the editor with a command script and checks it from two sides: the object trees it prints
 * and the form post that reaches a local HTTP server. The settings file must be written and
 * XDG_CONFIG_HOME set before the game starts, since that is how it learns the server's address.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"
#include "support/ScratchFolder.h"
#include "support/TestHttpServer.h"

namespace {

// The objects of every tree the driver answered, in order.
std::vector<nlohmann::json> Trees(const std::string& output) {
    std::vector<nlohmann::json> trees;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"ok\":true,\"objects\"", 0) == 0) trees.push_back(nlohmann::json::parse(line)["objects"]);
    return trees;
}

// An object without text gives an empty string and an absent one gives "(missing)", so a failed
// comparison shows which it was.
std::string TextOf(const nlohmann::json& tree, const std::string& path) {
    for (const auto& object : tree)
        if (object["path"] == path) return object.value("text", "");
    return "(missing)";
}

int CountUnder(const nlohmann::json& tree, const std::string& prefix) {
    int count = 0;
    for (const auto& object : tree) {
        const std::string path = object["path"];
        // Counts only paths with no further slash after the prefix: "Grid/Cell_0" counts, a child
        // such as "Grid/Cell_0/Label" doesn't.
        count += path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos;
    }
    return count;
}

}  // namespace

// `equagrid --editor` from outside: page to the last shape, back to the first of side 7, a fresh
// lattice there, a test fill and the shape posted to the form of the settings.
TEST(EditorRunTest, TheEditorPagesCreatesTestFillsAndSendsAShape) {
    ScratchFolder folder;
    TestHttpServer server(200);
    // The game inherits the environment of the test, so this must come before RunGame.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    folder.Write("config/equagrid/settings.json",
                 R"({"WebForms": {"ShapeSubmissionForm": ")" + server.Url("/formResponse") + R"("}})");
    const std::string root = "PuzzleCreator/Canvas/SafeArea/";
    std::string commands = "seconds 3\n";
    // Pages 1 to 14 each get one tap on Next, which ends on page 15.
    for (int page = 1; page < 15; ++page) commands += "tap " + root + "Pager/Next\n";
    commands += "tree\n";
    // Twelve taps lead back from page 15 to page 3.
    for (int page = 15; page > 3; --page) commands += "tap " + root + "Pager/Previous\n";
    commands += "tap " + root + "Create\ntap " + root + "TestFill\nframes 2\ntree\ntap " + root + "Send\nseconds 1\nquit\n";
    folder.Write("commands.txt", commands);

    GameRun run = RunGame("--editor --automation --data-dir " + (folder / "data").string() + " < " + (folder / "commands.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<nlohmann::json> trees = Trees(run.output);
    // The script asks for two trees, one on the last page and one after the test fill; both are
    // indexed below.
    ASSERT_EQ(trees.size(), 2u) << run.output;
    EXPECT_EQ(TextOf(trees[0], root + "Pager/Page"), "15/15");
    EXPECT_EQ(TextOf(trees[1], root + "Pager/Page"), "3/15");
    EXPECT_EQ(TextOf(trees[1], root + "Size"), "4\n<size=18>Поля для угадывания</size>");
    // A shape of side 7 has 7 x 7 = 49 cells.
    EXPECT_EQ(CountUnder(trees[1], root + "Grid/Cell_"), 49);
    EXPECT_NE(TextOf(trees[1], root + "Status"), "");

    // The post arrives on the server's side, so the test waits for it there before reading it.
    std::vector<TestHttpServer::Request> posts = server.WaitFor(1);
    ASSERT_EQ(posts.size(), 1u);
    auto fields = FormFields(posts[0].body);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].first, "entry.1602491618");
    // The single field holds a JSON array of booleans, one for each of the 49 cells.
    std::vector<bool> mask = nlohmann::json::parse(fields[0].second).get<std::vector<bool>>();
    ASSERT_EQ(mask.size(), 49u);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), true), 40);
}
