/*
 * Runs FormClient against a local HTTP server to check what a post sends, which result each
 * failure gives, and that a post without an address is not sent. Post returns a request that is
 * still open; a worker does the sending, and the outcome reaches the request only when the client
 * is drained. DrainUntil does that draining until the given condition holds, so a request can
 * still be open although the server already has its post.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/FormClient.h"
#include "support/DrainUntil.h"
#include "support/TestHttpServer.h"

using platform::FormClient;
using platform::FormResult;
using namespace std::chrono_literals;

TEST(FormClient, PostsOneUrlEncodedFieldHoldingTheTextAndAnswersFromALaterDrain) {
    TestHttpServer server(200);
    FormClient client;
    // Holds what form encoding must escape: letters outside ASCII, line breaks, quotes, and the
    // signs & = + % that have a meaning in the encoded body. An unescaped "c+d", for example,
    // would come back as "c d".
    const std::string text = "[Error] Не вышло: 12 ÷ 0\n[Log] a=b&c+d 100% \"ü\"\r\n\tend";
    auto request = client.Post("ErrorReportForm", server.Url("/forms/d/abc/formResponse"), "entry.2012485369", text);
    EXPECT_FALSE(request->isDone());

    auto requests = server.WaitFor(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(request->isDone()) << "answered before a drain";
    const auto& posted = requests.front();
    EXPECT_EQ(posted.method, "POST");
    EXPECT_EQ(posted.path, "/forms/d/abc/formResponse");
    EXPECT_EQ(posted.headers.at("content-type"), "application/x-www-form-urlencoded");
    // An Expect header would have the client ask for the server's go-ahead before it sends the
    // body.
    EXPECT_FALSE(posted.headers.contains("expect"));
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Comparing the whole list also shows that no second field was sent.
    EXPECT_EQ(FormFields(posted.body), (Fields{{"entry.2012485369", text}}));

    DrainUntil(client, [&] { return request->isDone(); });
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), FormResult::Success);
    EXPECT_EQ(request->error(), "");
}

// No address, no connection, a time-out or an answer of 400 and above: each is a result with its text.
TEST(FormClient, EachFailureEndsInItsResultWithAText) {
    struct Case {
        const char* name;
        std::optional<int> serverStatus;  // none: no server on the address
        std::string url;                  // the server's address when empty and there is a server
        std::chrono::milliseconds timeout;
        FormResult result;
        std::string errorPart;
    };
    // 399 and 400 lie on either side of the limit between success and a protocol error. "onnect"
    // lacks its first letter so that it matches both "Connection" and "connect".
    const Case cases[] = {
        {"no endpoint", std::nullopt, "", FormClient::kTimeout, FormResult::ConnectionError, "no endpoint is set for DeveloperLogForm"},
        {"closed port", std::nullopt, ClosedPortUrl("/formResponse"), FormClient::kTimeout, FormResult::ConnectionError, "onnect"},
        {"silent server", 200, "", 200ms, FormResult::ConnectionError, "timed out"},
        {"status 399", 399, "", FormClient::kTimeout, FormResult::Success, ""},
        {"status 400", 400, "", FormClient::kTimeout, FormResult::ProtocolError, "the server answered HTTP 400"},
        {"status 503", 503, "", FormClient::kTimeout, FormResult::ProtocolError, "the server answered HTTP 503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The silent one answers long after the client has given up.
        std::optional<TestHttpServer> server;
        // A time-out below kTimeout marks the silent case: the server then holds its answer back
        // for 5 s against the client's 200 ms. The other servers answer without delay.
        if (c.serverStatus) server.emplace(*c.serverStatus, c.timeout < FormClient::kTimeout ? 5s : 0s);
        FormClient client(c.timeout);
        auto request = client.Post("DeveloperLogForm", server ? server->Url("/formResponse") : c.url, "entry.518504410", "log");
        EXPECT_FALSE(request->isDone()) << "answered inside the post";
        DrainUntil(client, [&] { return request->isDone(); });
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), c.result);
        // An empty errorPart is found in whatever text there is, so for a success this check says
        // nothing; the next one demands that the text is empty exactly then.
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        EXPECT_EQ(request->error().empty(), c.result == FormResult::Success) << request->error();
    }
}

TEST(FormClient, APostWithoutAnEndpointNeverReachesTheNetwork) {
    TestHttpServer server(200);
    FormClient client;
    auto refused = client.Post("ShapeSubmissionForm", "", "entry.1602491618", "[true,false]");
    // Even a post that is not sent gets its answer through a drain.
    DrainUntil(client, [&] { return refused->isDone(); });
    auto sent = client.Post("ShapeSubmissionForm", server.Url("/formResponse"), "entry.1602491618", "[false]");
    DrainUntil(client, [&] { return sent->isDone(); });

    // The worker posts in order: had the first gone out, it would be the first request.
    auto requests = server.WaitFor(1);
    ASSERT_EQ(requests.size(), 1u);
    // The two posts carry different texts, so "[false]" shows that the one request received is the
    // second.
    EXPECT_EQ(FormFields(requests.front().body).front().second, "[false]");
    EXPECT_EQ(refused->result(), FormResult::ConnectionError);
}
