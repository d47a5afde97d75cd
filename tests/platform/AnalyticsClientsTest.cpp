/*
 * Checks how the desktop analytics clients write events to disk and how background work returns to
 * the calling thread. DesktopMobileAnalytics buffers events after Activate and appends them to its
 * file on SendEventsBuffer, while DesktopAppPlatform refuses events until its dependency check has
 * succeeded and then writes them directly. Continuations wait in a queue until a drain runs them,
 * a rule tested on CallbackQueue itself, on the desktop client and on the fake. The files hold one
 * JSON object per line.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/AnalyticsFakes.h"
#include "platform/CallbackQueue.h"
#include "platform/DesktopAppPlatform.h"
#include "platform/DesktopMobileAnalytics.h"
#include "support/DrainUntil.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

// Parsing throws on a broken line and at() throws on a missing event_type, so a half-written event
// fails the test instead of being skipped.
std::vector<std::string> EventNamesIn(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::istringstream lines(ScratchFolder::Read(file));
    for (std::string line; std::getline(lines, line);) names.push_back(nlohmann::json::parse(line).at("event_type"));
    return names;
}

// An empty key and statisticsSending set to false are the two ways these tests switch recording
// off.
MobileAnalyticsConfig Config(std::string key, bool statisticsSending = true) {
    MobileAnalyticsConfig config;
    config.apiKey = std::move(key);
    config.sessionTimeout = 20;
    config.statisticsSending = statisticsSending;
    return config;
}


}  // namespace

TEST(CallbackQueue, RunsWorkPostedByOtherThreadsInOrderOnTheDrainingThread) {
    CallbackQueue queue;
    LogCapture log;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            queue.Post([&, i] {
                // i is captured by value because the loop is over by the time the callbacks run.
                // The middle one throws to show that a failure is logged and does not stop the
                // callbacks after it.
                if (i == 1) throw std::runtime_error("callback one failed");
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // Joining first puts the three callbacks ahead of the one posted below and shows that posting
    // alone runs nothing.
    poster.join();
    EXPECT_TRUE(ran.empty());
    queue.Post([&] { queue.Post([&] { ran.push_back(99); }); });  // posted while draining: next drain

    // The count is three callbacks from the thread, including the one that throws, and the one
    // that posts again. The nested callback waits for the second drain, so a callback that keeps
    // posting cannot hold a drain forever.
    EXPECT_EQ(queue.Drain(), 4);
    EXPECT_EQ(ran, (std::vector<int>{0, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(log.Count("callback one failed"), 1);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(ran.back(), 99);
}

TEST(DesktopMobileAnalytics, KeepsEventsUntilTheBufferIsSentAndAppendsThem) {
    ScratchFolder folder;
    auto file = folder / "MobileAnalytics.jsonl";
    DesktopMobileAnalytics client(file);
    ASSERT_TRUE(client.Activate(Config("mobile-key")));
    client.ReportEvent("hint_casual_game");
    client.ReportEvent("quiz_finish");
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_TRUE(client.SendEventsBuffer());
    EXPECT_EQ(EventNamesIn(file), (std::vector<std::string>{"hint_casual_game", "quiz_finish"}));
    ASSERT_TRUE(client.SendEventsBuffer());  // nothing new: nothing written twice
    client.ReportEvent("hint_quiz");
    ASSERT_TRUE(client.SendEventsBuffer());
    EXPECT_EQ(EventNamesIn(file), (std::vector<std::string>{"hint_casual_game", "quiz_finish", "hint_quiz"}));
    EXPECT_EQ(ScratchFolder::Read(file).find("mobile-key"), std::string::npos);
}

TEST(DesktopMobileAnalytics, AFailedSendIsReportedAndKeepsTheEventsForTheNextOne) {
    ScratchFolder folder;
    // The folder "later" does not exist yet, so the file cannot be opened and the first send
    // fails.
    auto file = folder / "later" / "MobileAnalytics.jsonl";
    DesktopMobileAnalytics client(file);
    ASSERT_TRUE(client.Activate(Config("k")));
    client.ReportEvent("a");
    client.ReportEvent("b");

    AnalyticsStatus failed = client.SendEventsBuffer();
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.error.find(file.string()), std::string::npos) << failed.error;
    EXPECT_EQ(client.BufferedCount(), 2u);

    std::filesystem::create_directories(file.parent_path());
    // Added after the failed send to check the order: the kept events a and b must be written
    // before c.
    client.ReportEvent("c");
    ASSERT_TRUE(client.SendEventsBuffer());
    EXPECT_EQ(EventNamesIn(file), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(client.BufferedCount(), 0u);
}

TEST(DesktopMobileAnalytics, RecordsNothingWithoutKeyOrWithStatisticsOff) {
    ScratchFolder folder;
    struct Case {
        MobileAnalyticsConfig config;
        int offLines;
    };
    // A missing key is logged once as the reason, while statistics switched off stay silent.
    // Activate and the send still succeed in both cases, so callers need no special path for a
    // client that records nothing.
    const Case cases[] = {{Config(""), 1}, {Config("k", false), 0}};
    for (const auto& c : cases) {
        LogCapture log;
        auto file = folder / "events.jsonl";
        DesktopMobileAnalytics client(file);
        EXPECT_TRUE(client.Activate(c.config));
        client.ReportEvent("a");
        EXPECT_TRUE(client.SendEventsBuffer());
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_FALSE(client.Activate(c.config));  // once only
        EXPECT_EQ(log.Count("[Mobile Analytics] No API key set: mobile analytics is off"), c.offLines);
    }
}

TEST(DesktopAppPlatform, ContinuesOnTheMainThreadFromDrainAndThenLogsEvents) {
    ScratchFolder folder;
    // None of these nested folders exist; the dependency check has to create them before an event
    // can be written.
    auto file = folder / "made" / "by" / "check" / "AppAnalytics.jsonl";
    DesktopAppPlatform client(file);
    EXPECT_FALSE(client.LogEvent("too_early"));

    std::optional<DependencyStatus> status;
    std::thread::id continuedOn;
    client.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        status = s;
        continuedOn = std::this_thread::get_id();
    });
    // The pause gives the background check time to finish, so an empty status points to the
    // missing drain and not just to a slow check.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(status) << "continued before a drain";
    DrainUntil(client, [&] { return status.has_value(); });
    ASSERT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(continuedOn, std::this_thread::get_id());

    // The event is in the file at once; unlike the mobile client, this one has no separate send.
    ASSERT_TRUE(client.LogEvent("hint_endless_game"));
    EXPECT_EQ(EventNamesIn(file), (std::vector<std::string>{"hint_endless_game"}));
}

TEST(DesktopAppPlatform, AFolderThatCannotBeMadeLeavesItUnavailable) {
    ScratchFolder folder;
    // A plain file now has the name of the needed folder, so creating that folder must fail.
    folder.Write("blocker", "a file where the folder should be");
    DesktopAppPlatform client(folder / "blocker" / "AppAnalytics.jsonl");
    std::optional<DependencyStatus> status;
    client.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    DrainUntil(client, [&] { return status.has_value(); });
    ASSERT_TRUE(status);
    EXPECT_NE(*status, DependencyStatus::Available);
    EXPECT_STREQ(DependencyStatusName(*status), "UnavailableMissing");
    EXPECT_FALSE(client.LogEvent("hint_quiz"));
}

TEST(DesktopAppPlatform, DestroyedDuringACheckDropsTheContinuation) {
    ScratchFolder folder;
    // Declared outside the block because the continuation refers to it and must not outlive it.
    // The client is destroyed without a drain, so its destructor must not run the continuation
    // either.
    bool continued = false;
    {
        DesktopAppPlatform client(folder / "AppAnalytics.jsonl");
        client.CheckAndFixDependenciesAsync([&](DependencyStatus) { continued = true; });
    }
    EXPECT_FALSE(continued);
}

TEST(FakeAppPlatform, HoldsTheContinuationUntilCompletedAndDrained) {
    FakeAppPlatform fake;
    std::vector<DependencyStatus> seen;
    fake.CheckAndFixDependenciesAsync([&](DependencyStatus s) { seen.push_back(s); });
    EXPECT_TRUE(fake.checkStarted);
    fake.Drain();
    EXPECT_TRUE(seen.empty());
    // Completing the check just queues the continuation. The first drain below runs it and the
    // second finds nothing, so it is seen once.
    fake.CompleteCheck(DependencyStatus::UnavailableOther);
    EXPECT_TRUE(seen.empty());
    fake.Drain();
    fake.Drain();
    EXPECT_EQ(seen, (std::vector<DependencyStatus>{DependencyStatus::UnavailableOther}));
}
