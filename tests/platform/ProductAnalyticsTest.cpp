/*
 * Drives the desktop analytics client against a local HTTP server and checks three outlets: the
 * posts that arrive, the lines that are logged and the errors handed back. A client is configured
 * first, then initialized, then given events; posting goes on in the background, so the tests wait
 * on the server or call Drain until a result shows up. Destroying the client is part of the
 * behaviour under test, so several tests end its scope before their last checks. The key is
 * searched for wherever it must not appear.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/DesktopProductAnalytics.h"
#include "support/DrainUntil.h"
#include "support/LogCapture.h"
#include "support/TestHttpServer.h"

using platform::AnalyticsStatus;
using platform::DesktopProductAnalytics;

namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Flattens the posts into one list of names, in order of arrival and then of position in the
// "events" array, so a test need not care how events were grouped. A body that is not JSON or
// lacks these fields throws and fails the test.
std::vector<std::string> EventNames(const std::vector<TestHttpServer::Request>& requests) {
    std::vector<std::string> names;
    for (const auto& request : requests) {
        auto body = nlohmann::json::parse(request.body);
        for (const auto& event : body.at("events")) names.push_back(event.at("event_type"));
    }
    return names;
}

// Counts events, not requests, since one post may carry several. The full list is returned, not
// just the first `count` names, so an unexpected extra event breaks an equality check.
std::vector<std::string> WaitForEvents(TestHttpServer& server, size_t count) {
    return EventNames(server.WaitUntil([count](const auto& received) { return EventNames(received).size() >= count; }));
}


}  // namespace

TEST(DesktopProductAnalytics, PostsEventsWithTheKeyInAHeaderAndNeverInALogLine) {
    TestHttpServer server(200);
    LogCapture log;
    {
        // The inner scope ends the client while the server and the log capture still live, so the
        // session_end post and the lines logged during destruction can be checked below.
        DesktopProductAnalytics client;
        client.SetServerUrl(server.Url("/2/httpapi"));
        client.EnableLogging(true);
        client.TrackSessionEvents(true);
        ASSERT_TRUE(client.Initialize(kKey));
        EXPECT_TRUE(client.IsEnabled());
        client.LogEvent("hint_quiz");

        auto requests = server.WaitFor(1);
        ASSERT_FALSE(requests.empty());
        const auto& first = requests.front();
        EXPECT_EQ(first.method, "POST");
        EXPECT_EQ(first.path, "/2/httpapi");
        EXPECT_EQ(first.headers.at("x-api-key"), kKey);
        EXPECT_EQ(first.headers.at("content-type"), "application/json");
        EXPECT_EQ(first.body.find(kKey), std::string::npos);
        auto body = nlohmann::json::parse(first.body);
        EXPECT_TRUE(body.at("session_id").is_number_integer());
        // The bound tells milliseconds from seconds: a present-day Unix time in seconds is around
        // 1.7 billion and would fall far below it.
        EXPECT_GT(body.at("events").at(0).at("time").get<long long>(), 1'600'000'000'000LL);

        // The two events may travel in one post or two.
        EXPECT_EQ(WaitForEvents(server, 2), (std::vector<std::string>{"session_start", "hint_quiz"}));
        DrainUntil(client, [&] { return log.Count("[Product Analytics] Sent") > 0; });
    }
    // Destroying the client sends the session's end before it stops.
    EXPECT_EQ(WaitForEvents(server, 3), (std::vector<std::string>{"session_start", "hint_quiz", "session_end"}));

    EXPECT_GE(log.Count("[Product Analytics] Sent"), 1);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(kKey), std::string::npos) << line.message;
}

TEST(DesktopProductAnalytics, ReportsAFailedPostOnTheMainThreadFromDrain) {
    TestHttpServer refusing(500);
    std::string closedUrl = ClosedPortUrl("/events");

    struct Case {
        std::string url;
        std::string errorPart;
    };
    // The second case compares just the fixed start of the message, because the reason given for a
    // refused connection is not pinned down here.
    const Case cases[] = {
        {refusing.Url("/events"), "posting quiz_finish failed: the server answered HTTP 500"},
        {closedUrl, "posting quiz_finish failed: "},
    };
    LogCapture log;
    for (const auto& c : cases) {
        DesktopProductAnalytics client;
        client.SetServerUrl(c.url);
        std::vector<std::string> failures;
        std::thread::id handlerThread;
        client.SetFailureHandler([&](const std::string& error) {
            failures.push_back(error);
            handlerThread = std::this_thread::get_id();
        });
        ASSERT_TRUE(client.Initialize(kKey));
        client.LogEvent("quiz_finish");
        // Gives the post time to fail in the background. A handler called straight from there
        // would already have filled `failures` by now.
        std::this_thread::sleep_for(200ms);
        EXPECT_TRUE(failures.empty()) << "reported before a drain";
        DrainUntil(client, [&] { return !failures.empty(); });
        ASSERT_EQ(failures.size(), 1u) << c.url;
        EXPECT_NE(failures[0].find(c.errorPart), std::string::npos) << failures[0];
        EXPECT_EQ(failures[0].find(kKey), std::string::npos);
        // This thread is the one that called Drain. A handler run on a worker would have stored
        // another id.
        EXPECT_EQ(handlerThread, std::this_thread::get_id());
    }
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(kKey), std::string::npos) << line.message;
}

// Being switched off is not an error: Initialize succeeds while IsEnabled stays false. Events and
// drains are then accepted quietly, and a total of one log line proves that neither they nor the
// second Initialize add another.
TEST(DesktopProductAnalytics, WithoutKeyOrEndpointItIsOffAndSaysSoOnce) {
    TestHttpServer server(200);
    struct Case {
        std::string endpoint, key, line;
    };
    const Case cases[] = {
        {server.Url("/e"), "", "[Product Analytics] No API key set: product analytics is off"},
        {"", kKey, "[Product Analytics] No endpoint set: product analytics is off"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        {
            DesktopProductAnalytics client;
            client.SetServerUrl(c.endpoint);
            client.TrackSessionEvents(true);
            EXPECT_TRUE(client.Initialize(c.key));
            EXPECT_FALSE(client.IsEnabled());
            client.LogEvent("hint_quiz");
            client.Drain();
            EXPECT_FALSE(client.Initialize(c.key));  // once only
        }
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // A stray post would need a moment to arrive, so the server is checked after a pause and not
    // at once.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(server.WaitFor(0).empty());
}

TEST(DesktopProductAnalytics, RejectsAnEndpointOrKeyItCannotUseWithoutQuotingThem) {
    struct Case {
        std::string endpoint, key, errorPart;
    };
    // A line break inside the key would end the header line early, which is why such a key is
    // refused. "secret-path" and "Injected" are pieces of these inputs, so finding one in the
    // error would mean the input had been quoted.
    const Case cases[] = {
        {"ftp://127.0.0.1/secret-path", kKey, "not an http or https address"},
        {"http://127.0.0.1:1/e", "abc\r\nX-Injected: 1", "characters an HTTP header cannot carry"},
    };
    for (const auto& c : cases) {
        DesktopProductAnalytics client;
        client.SetServerUrl(c.endpoint);
        AnalyticsStatus status = client.Initialize(c.key);
        EXPECT_FALSE(status);
        EXPECT_NE(status.error.find(c.errorPart), std::string::npos) << status.error;
        EXPECT_EQ(status.error.find("secret-path"), std::string::npos);
        EXPECT_EQ(status.error.find("Injected"), std::string::npos);
        EXPECT_FALSE(client.IsEnabled());
    }
}

TEST(DesktopProductAnalytics, QuittingGivesASlowEndpointAboutASecondAndNamesWhatItDropped) {
    // It answers well after the wait at quit and well within the HTTP time-outs.
    TestHttpServer slow(200, 8s);
    LogCapture log;
    {
        DesktopProductAnalytics client;
        client.SetServerUrl(slow.Url("/e"));
        client.TrackSessionEvents(true);
        ASSERT_TRUE(client.Initialize(kKey));
        // Waiting here makes sure that the first post is already under way, and unanswered, when
        // the next event is logged.
        ASSERT_EQ(slow.WaitFor(1).size(), 1u) << "the session start is posted";
        client.LogEvent("hint_quiz");
    }
    EXPECT_EQ(slow.Answered(), 0) << "quitting did not wait for the endpoint's answer";
    // The three are the session start already posted but not confirmed, the event logged behind
    // it, and the session end added by the destructor. A post without an answer therefore counts
    // as dropped.
    EXPECT_EQ(log.Count("[Product Analytics] 3 events dropped at quit, the endpoint did not confirm them within 1000 ms: "
                        "session_start, hint_quiz, session_end"),
              1);
}
