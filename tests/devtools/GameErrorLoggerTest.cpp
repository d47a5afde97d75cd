#include <gtest/gtest.h>

#include "core/EventInterfaces.h"
#include "devtools/GameErrorLogger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/WebFormsTest.h"

namespace {

const std::string kEmptyGameBlock = "[GameInfo]\nMap: 0 (Easy in None)\nSeed: 0\nGeneration Seed: 0\nRepeats: 0";

class GameErrorLoggerTest : public WebFormsTest {
protected:
    // A reporter whose capture has started.
    GameErrorLogger& StartLogger() {
        auto& logger = Add<GameErrorLogger>("GameErrorLogger");
        Frame();
        return logger;
    }
    // One frame that takes the game clock to `time`; checked, as a sum of doubles can miss it by a hair.
    static void AdvanceTo(double time) {
        Frame(time - engine::Time::time());
        ASSERT_EQ(engine::Time::time(), time);
    }
    void WaitForOutcomes(int count) {
        FramesUntil([&] { return CountExactly("Done!", engine::LogType::Warning) >= count; });
        ASSERT_EQ(CountExactly("Done!", engine::LogType::Warning), count);
    }
};

}  // namespace

// The first error goes out at once, errors within a minute of game time after it are only kept, and
// the first one after the minute sends every line kept so far.
TEST_F(GameErrorLoggerTest, PostsAtMostOnceAMinuteOfGameTimeAndEveryPostCarriesAllLines) {
    TestHttpServer server(200);
    StartWebForms(server.Url("/formResponse"));
    StartLogger();
    AdvanceTo(64);

    engine::Debug::Log("Счёт: 12 ÷ 3 = 4 & 50% \"ü\"");
    engine::Debug::LogError("The board broke\nat row 3");
    const std::string first = "[Log] Счёт: 12 ÷ 3 = 4 & 50% \"ü\"\n[Error] The board broke\nat row 3\n" + kEmptyGameBlock;
    EXPECT_EQ(ErrorReports(server.WaitFor(1)), (std::vector<std::string>{first}));
    WaitForOutcomes(1);

    AdvanceTo(94);
    engine::Debug::LogError("thirty seconds later");
    AdvanceTo(124);
    engine::Debug::LogError("a minute to the frame later");
    AdvanceTo(124.1);
    engine::Debug::LogError("just over a minute later");
    WaitForOutcomes(2);

    const std::string second = first + "\n[Warning] Done!\n[Error] thirty seconds later\n[Error] a minute to the frame later\n" +
                               "[Error] just over a minute later\n" + kEmptyGameBlock;
    EXPECT_EQ(ErrorReports(server.WaitFor(2)), (std::vector<std::string>{first, second}));
}

TEST_F(GameErrorLoggerTest, ExceptionAndAssertLinesAreKeptButNeverPosted) {
    TestHttpServer server(200);
    StartWebForms(server.Url("/formResponse"));
    StartLogger();

    engine::Debug::LogException(std::string("a handler threw"));
    engine::Debug::LogAssertion("a check failed");
    engine::Debug::LogWarning("a warning");
    engine::Debug::LogError("an error");
    WaitForOutcomes(1);

    // Had either of the first two posted, its post would be the first one, without the error.
    EXPECT_EQ(ErrorReports(server.WaitFor(1)),
              (std::vector<std::string>{"[Exception] a handler threw\n[Assert] a check failed\n[Warning] a warning\n[Error] an error\n" +
                                        kEmptyGameBlock}));
}

// The game-start event keeps the started game's block; a post describes the live game instead.
TEST_F(GameErrorLoggerTest, APostDescribesTheLiveGameWhateverTheLastGameStartSaid) {
    TestHttpServer server(200);
    StartWebForms(server.Url("/formResponse"));
    GameErrorLogger& logger = StartLogger();

    PlayerData::CurrentGame started;
    started.mapIndex = 7;
    started.difficulty = Difficulty::Hard;
    started.mapSeed = 123456;
    started.generationSeed = -42;
    started.dailyRepeatCount = 2;
    EventBusSystem::EventBus::RaiseEvent<IDEVGameInfoHandler>([&](IDEVGameInfoHandler& h) { h.OnInit(started, GameType::Daily); });
    EXPECT_EQ(logger.gameInfo, "[GameInfo]\nMap: 7 (Hard in Daily)\nSeed: 123456\nGeneration Seed: -42\nRepeats: 2");

    GameStateController& state = GameStateController::Instance();
    state.currentGameSettings->mapIndex = 3;
    state.currentGameSettings->difficulty = Difficulty::Insane;
    state.currentGameSettings->mapSeed = 99;
    state.gameType = GameType::DEV;
    engine::Debug::LogError("boom");
    const std::string live = "[GameInfo]\nMap: 3 (Insane in DEV)\nSeed: 99\nGeneration Seed: 0\nRepeats: 0";
    EXPECT_EQ(logger.gameInfo, live);
    EXPECT_EQ(ErrorReports(server.WaitFor(1)), (std::vector<std::string>{"[Error] boom\n" + live}));
}

// Its own outcome lines are warnings, so a failed post never sets off another one.
TEST_F(GameErrorLoggerTest, AFailedPostIsLoggedAsAWarningWithItsResultAndStatus) {
    TestHttpServer server(500);
    StartWebForms(server.Url("/formResponse"));
    StartLogger();
    engine::Debug::LogError("boom");
    const std::string failed = "Not done! ProtocolError the server answered HTTP 500";
    FramesUntil([&] { return CountExactly(failed, engine::LogType::Warning) > 0; });
    EXPECT_EQ(CountExactly(failed, engine::LogType::Warning), 1);
    Frame(61);
    engine::Debug::LogError("again");
    FramesUntil([&] { return CountExactly(failed, engine::LogType::Warning) > 1; });
    EXPECT_EQ(server.WaitFor(2).size(), 2u);
}

// The answer to a reporter that is gone reaches nobody; the reporter after it gets its own.
TEST_F(GameErrorLoggerTest, TheAnswerToADestroyedReporterIsDropped) {
    TestHttpServer server(200);
    StartWebForms(server.Url("/formResponse"));
    GameErrorLogger& gone = StartLogger();
    // Late in a frame, so that the reporter is gone at its end, before any answer can be delivered.
    int late = engine::Engine::Get().AddPhaseHandler(engine::FramePhase::Render, [&gone] {
        engine::Debug::LogError("first");
        engine::GameObject::Destroy(&gone.gameObject());
    });
    Frame();
    engine::Engine::Get().RemovePhaseHandler(late);
    StartLogger();
    engine::Debug::LogError("second");
    // The worker answers in order, so the first answer was delivered before the second.
    WaitForOutcomes(1);
    Frame();
    EXPECT_EQ(CountExactly("Done!", engine::LogType::Warning), 1);
    EXPECT_EQ(server.WaitFor(2).size(), 2u);
}

// Nothing to post to: the post fails at once, and its outcome still comes on a later frame.
TEST_F(GameErrorLoggerTest, WithoutAnEndpointOrAFormClientAPostFailsAtOnceAndSaysWhy) {
    struct Case {
        bool formClient;
        std::string failed;
    };
    const Case cases[] = {
        {true, "Not done! ConnectionError no endpoint is set for ErrorReportForm"},
        {false, "Not done! ConnectionError no web-form client is running"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failed);
        if (c.formClient) StartWebForms("");
        GameErrorLogger& logger = StartLogger();
        engine::Debug::LogError("boom");
        EXPECT_EQ(CountExactly(c.failed, engine::LogType::Warning), 0) << "answered inside the post";
        Frame();
        Frame();
        EXPECT_EQ(CountExactly(c.failed, engine::LogType::Warning), 1);
        engine::GameObject::Destroy(&logger.gameObject());
        if (engine::GameObject* forms = engine::SceneManager::GetActiveScene()->FindRoot("WebForms")) engine::GameObject::Destroy(forms);
        Frame();
    }
}

TEST_F(GameErrorLoggerTest, KeepsTheMostRecentLinesAndSaysHowManyWentBefore) {
    TestHttpServer server(200);
    StartWebForms(server.Url("/formResponse"));
    StartLogger();
    for (int i = 0; i < 5001; ++i) engine::Debug::Log("line " + std::to_string(i));
    engine::Debug::LogError("boom");

    // 5,001 lines, the error and the block: three went.
    auto reports = ErrorReports(server.WaitFor(1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("Earlier lines dropped: 3\n[Log] line 3\n", 0), 0u) << reports[0].substr(0, 80);
    EXPECT_TRUE(reports[0].ends_with("[Log] line 5000\n[Error] boom\n" + kEmptyGameBlock));
}
