/*
 * Checks how the leaderboard adapter turns a table into a score and an id, and what it does in the
 * different sign-in states. Init asks the fake service to sign in, and nothing is answered until
 * the test does so, which lets a post come before, after or without a successful answer. Scores
 * are read from the save data prepared in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "progression/AndroidLeaderboard.h"
#include "support/FakeGameServices.h"
#include "support/ModuleTest.h"

namespace {

class AndroidLeaderboardTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        PlayerData& data = StartDataStorage().PlayerData;
        // The two scores differ, as do the two ids below, so a mix-up between the tables shows in
        // the reports.
        data.endlessMaxScore = 800;
        data.quizMaxScore = 42;
        client = std::make_shared<FakeGameServices>();
        // The fake is shared with the adapter, so the test can still answer a pending sign-in
        // after the adapter has been destroyed.
        adapter = std::make_unique<AndroidLeaderboard>(client, LeaderboardIds{"endless-id", "quiz-id"});
        adapter->Init();
    }
    bool Warned() const {
        for (const Line& line : logs)
            if (line.type == engine::LogType::Warning && line.message.find("Not connected") != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<FakeGameServices> client;
    std::unique_ptr<AndroidLeaderboard> adapter;
};

TEST_F(AndroidLeaderboardTest, APostBeforeTheSignInHasAnsweredOnlyWarns) {
    EXPECT_EQ(client->signIns, 1);
    adapter->PostScore(LeaderboardTable::Endless);
    EXPECT_TRUE(Warned());
    EXPECT_TRUE(client->reports.empty());
}

TEST_F(AndroidLeaderboardTest, AfterASignInTheTableDecidesTheScoreAndTheId) {
    client->AnswerSignIn(platform::SignInStatus::Success);
    adapter->PostScore(LeaderboardTable::Quiz);
    adapter->PostScore(LeaderboardTable::Endless);
    ASSERT_EQ(client->reports.size(), 2u);
    EXPECT_EQ(client->reports[0].score, 42);
    EXPECT_EQ(client->reports[0].leaderboardId, "quiz-id");
    EXPECT_EQ(client->reports[1].score, 800);
    EXPECT_EQ(client->reports[1].leaderboardId, "endless-id");
    // The index follows the order of posting: 0 is the Quiz report and 1 the Endless one. The
    // refused report is expected to log the single error.
    client->AnswerReport(0, true);
    EXPECT_TRUE(Logged("Posted new score to leaderboard Quiz"));
    client->AnswerReport(1, false);
    EXPECT_TRUE(Logged("Unable to post new score to leaderboard Endless"));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_EQ(client->signIns, 1) << "nothing is retried";
}

// After a failed sign-in a post neither waits in a queue nor starts another attempt, so the
// sign-in count stays at the one made by Init.
TEST_F(AndroidLeaderboardTest, AFailedSignInDropsEveryPostOfTheRun) {
    client->AnswerSignIn(platform::SignInStatus::InternalError);
    adapter->PostScore(LeaderboardTable::Endless);
    adapter->PostScore(LeaderboardTable::Quiz);
    EXPECT_TRUE(client->reports.empty());
    EXPECT_TRUE(Warned());
    EXPECT_EQ(client->signIns, 1);
}

TEST_F(AndroidLeaderboardTest, AValueThatIsNoTableIsAnArgumentError) {
    client->AnswerSignIn(platform::SignInStatus::Success);
    try {
        // The value 2 is neither table. The exception has to come before anything is sent, which
        // the empty report list confirms.
        adapter->PostScore(static_cast<LeaderboardTable>(2));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("leaderboard"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(client->reports.empty());
}

TEST_F(AndroidLeaderboardTest, AnAnswerAfterTheAdapterIsGoneIsDropped) {
    // The sign-in is still unanswered here, so the answer below arrives for an adapter that no
    // longer exists and must not touch it.
    adapter.reset();
    client->AnswerSignIn(platform::SignInStatus::Success);
    EXPECT_FALSE(Logged("[Game services] Signed in"));
}

}  // namespace
