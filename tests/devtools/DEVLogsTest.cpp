/*
 * Checks how log lines get from the engine's Debug calls into the shared DEVLogs store, and from
 * there to the page's label and a local HTTP server that stands in for the form service. Replies
 * arrive in later frames, so the tests run frames until the expected line is logged. The page's
 * own result lines go through the same log and are stored as well, which the expected lists have
 * to include.
 */
#include <gtest/gtest.h>

#include "devtools/DEVLogs.h"
#include "devtools/GameErrorLogger.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/WebFormsTest.h"

namespace {

class DEVLogsTest : public WebFormsTest {
protected:
    DEVLogs& StartPage(bool colored = false) {
        auto& page = Add<DEVLogs>("DEVLogs");
        page.isNeedToBeColored = colored;
        // The page gets a frame to start after it is added; the colour flag is set before that.
        Frame();
        return page;
    }
    static std::vector<std::string> Stored() {
        const auto& lines = DEVLogs::allLogs.Lines();
        return {lines.begin(), lines.end()};
    }
    // Taken from the live record, so a test must call it before the record changes again.
    static std::string Data() { return "[DATA] " + DataStorage::Instance().PlayerData.ToJsonText(); }
};

}  // namespace

TEST_F(DEVLogsTest, StoresEveryLevelButNoManifestLineAndColoursErrorsWhenAsked) {
    for (bool colored : {false, true}) {
        SCOPED_TRACE(colored);
        // allLogs is static and outlives the page, so the second pass would still see the first
        // one's lines.
        DEVLogs::allLogs.Clear();
        DEVLogs& page = StartPage(colored);
        engine::Debug::LogError("boom");
        engine::Debug::LogWarning("careful");
        // Lower-case "manifest" is filtered out while the capitalised word passes, so the match is
        // case-sensitive.
        engine::Debug::Log("Loaded the manifest of the bundle");
        engine::Debug::Log("Manifest, capitalised");
        engine::Debug::LogException(std::string("threw"));
        engine::Debug::LogAssertion("failed check");
        const std::string error = colored ? "<color=\"red\">[Error] boom</color>" : "[Error] boom";
        EXPECT_EQ(Stored(), (std::vector<std::string>{error, "[Warning] careful", "[Log] Manifest, capitalised", "[Exception] threw",
                                                      "[Assert] failed check"}));
        engine::GameObject::Destroy(&page.gameObject());
        Frame();
    }
}

// Each send adds the save record as one more line that stays, shows the lines and posts them all.
TEST_F(DEVLogsTest, TwoSendsStoreAndPostTwoDataLines) {
    TestHttpServer server(200);
    StartWebForms(server.Url("/formResponse"));
    DEVLogs& page = StartPage();
    engine::Text& label = Add<engine::Text>("Label");
    page.label = &label;

    engine::Debug::Log("Строка ÷ один");
    const std::string firstData = Data();
    page.SendLogs();
    EXPECT_EQ(CountExactly("Done!", engine::LogType::Log), 0) << "answered inside the send";
    EXPECT_EQ(label.text, "[Log] Строка ÷ один\n\n" + firstData);
    FramesUntil([&] { return CountExactly("Done!", engine::LogType::Log) == 1; });

    DataStorage::Instance().PlayerData.currency[Currency::Coins] = 55;
    const std::string secondData = Data();
    // If both records were equal, the two data lines could not be told apart.
    ASSERT_NE(firstData, secondData);
    page.SendLogs();
    EXPECT_EQ(label.text, "[Log] Строка ÷ один\n\n" + firstData + "\n\n[Log] Done!\n\n" + secondData);
    FramesUntil([&] { return CountExactly("Done!", engine::LogType::Log) == 2; });

    EXPECT_EQ(Stored(), (std::vector<std::string>{"[Log] Строка ÷ один", firstData, "[Log] Done!", secondData, "[Log] Done!"}));
    // The posts join lines with one newline, the label with a blank line. The first "Done!" is
    // part of the second post; the second one comes after it and is just stored.
    EXPECT_EQ(ErrorReports(server.WaitFor(2)),
              (std::vector<std::string>{"[Log] Строка ÷ один\n" + firstData,
                                        "[Log] Строка ÷ один\n" + firstData + "\n[Log] Done!\n" + secondData}));
}

// The page's failure line is an error, so the scene's reporter posts it; the reporter's own is a warning.
TEST_F(DEVLogsTest, AFailedSendIsLoggedAsAnErrorThatTheScenesReporterPicksUp) {
    TestHttpServer server(500);
    StartWebForms(server.Url("/formResponse"));
    Add<GameErrorLogger>("GameErrorLogger");
    StartPage().SendLogs();
    const std::string failed = "Not done! ProtocolError the server answered HTTP 500";
    FramesUntil([&] { return CountExactly(failed, engine::LogType::Warning) == 1; });
    // Exactly one of each level: a reporter that posted its own warnings as well would fail and
    // log again without end.
    EXPECT_EQ(CountExactly(failed, engine::LogType::Error), 1);
    EXPECT_EQ(CountExactly(failed, engine::LogType::Warning), 1);
    auto reports = ErrorReports(server.WaitFor(2));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].rfind("[Error] " + failed + "\n[GameInfo]\n", 0), 0u) << reports[1];
}

// A second page that goes stops storing at once: every line is stored once, and none reaches it later.
TEST_F(DEVLogsTest, APageThatIsDestroyedStopsStoring) {
    DEVLogs& kept = StartPage();
    DEVLogs& second = StartPage();
    engine::Debug::Log("both pages");
    engine::GameObject::Destroy(&second.gameObject());
    Frame();
    engine::Debug::Log("one page");
    engine::GameObject::Destroy(&kept.gameObject());
    Frame();
    engine::Debug::Log("no page");
    // Two live pages each store the line, hence the doubled entry.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"[Log] both pages", "[Log] both pages", "[Log] one page"}));
}

TEST_F(DEVLogsTest, KeepsTheMostRecentLinesAndSaysHowManyWentBefore) {
    StartPage();
    for (int i = 0; i < 5003; ++i) engine::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(DEVLogs::allLogs.Lines().size(), 5000u);
    EXPECT_EQ(DEVLogs::allLogs.Joined("\n").rfind("Earlier lines dropped: 3\n[Log] line 3\n", 0), 0u);
}
