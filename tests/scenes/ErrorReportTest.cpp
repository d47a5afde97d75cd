/*
 * Logs one error in the menu and one in a game, and compares what reaches a local HTTP server with
 * the live game settings. The server must exist before the settings are written, as they carry its
 * address, and the settings are in place before the boot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameInfoText.h"
#include "support/GameSceneTest.h"
#include "support/TestHttpServer.h"

namespace {

// The error reports the server has received that hold `line`.
std::vector<std::string> ReportsHolding(TestHttpServer& server, const std::string& line) {
    auto holding = [&line](const std::vector<TestHttpServer::Request>& requests) {
        std::vector<std::string> reports;
        for (const auto& request : requests)
            for (const auto& [field, text] : FormFields(request.body))
                if (field == "entry.2012485369" && text.find(line) != std::string::npos) reports.push_back(text);
        return reports;
    };
    // The filter serves twice: as the condition that ends the wait, and to pick the matching texts
    // out of the requests the wait returns.
    return holding(server.WaitUntil([&](const auto& requests) { return !holding(requests).empty(); }));
}

class ErrorReportTest : public GameSceneTest {};

}  // namespace

// The endpoint comes from the settings, and the menu and the game each have a reporter of their own.
TEST_F(ErrorReportTest, TheMenuAndTheGameReportTheirErrorsWithTheLiveGame) {
    TestHttpServer server(200);
    UseSettings(R"({"WebForms": {"ErrorReportForm": ")" + server.Url("/formResponse") + R"("}})");
    Boot();

    engine::Debug::LogError("broken in the menu");
    auto menu = ReportsHolding(server, "[Error] broken in the menu");
    ASSERT_EQ(menu.size(), 1u);
    // Only the end is compared: other lines may come before the error, but nothing may follow the
    // game info.
    EXPECT_TRUE(menu[0].ends_with("[Error] broken in the menu\n[GameInfo]\n" + GameInfoText(*State().currentGameSettings, GameType::None)))
        << menu[0];

    StartFromMenu("Easy");
    engine::Debug::LogError("broken in a game");
    auto game = ReportsHolding(server, "[Error] broken in a game");
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].find("broken in the menu"), std::string::npos) << "the game's reporter starts with the game";
    EXPECT_TRUE(game[0].ends_with("[Error] broken in a game\n[GameInfo]\n" +
                                  GameInfoText(*State().currentGameSettings, GameType::NewGame)))
        << game[0];
    // The expected text above is built from these same settings, so this check ties them to the
    // difficulty chosen in the menu.
    EXPECT_EQ(State().currentGameSettings->difficulty, Difficulty::Easy);
}
