#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/DesktopProductAnalytics.h"
#include "support/DrainUntil.h"
#include "support/LogCapture.h"

using platform::AnalyticsStatus;
using platform::DesktopProductAnalytics;

namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// An HTTP/1.1 server on an ephemeral port of 127.0.0.1 that records every request and answers it
// with `status`, after `answerDelay`. It stops by itself after a while even if nobody stops it.
class TestHttpServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };

    explicit TestHttpServer(int answerStatus, std::chrono::milliseconds answerDelay = 0ms)
        : status(answerStatus), delay(answerDelay) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~TestHttpServer() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        arrived.notify_all();
        thread.join();
        close(listener);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // The requests received so far, once `done` holds for them (or the wait timed out).
    template <class Done>
    std::vector<Request> WaitUntil(Done done) {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, 10s, [&] { return done(requests); });
        return requests;
    }
    std::vector<Request> WaitFor(size_t count) {
        return WaitUntil([count](const std::vector<Request>& received) { return received.size() >= count; });
    }
    int Answered() {
        std::lock_guard lock(mutex);
        return answered;
    }

private:
    void Serve() {
        auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!stop && std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) continue;
            timeval timeout{2, 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            Handle(connection);
            close(connection);
        }
    }

    void Handle(int connection) {
        std::string data;
        char buffer[4096];
        size_t headerEnd;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            data.append(buffer, static_cast<size_t>(got));
        }
        Request request;
        std::string head = data.substr(0, headerEnd);
        size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        size_t space1 = requestLine.find(' '), space2 = requestLine.rfind(' ');
        request.method = requestLine.substr(0, space1);
        request.path = requestLine.substr(space1 + 1, space2 - space1 - 1);
        for (size_t at = lineEnd + 2; lineEnd != std::string::npos && at < head.size();) {
            size_t next = head.find("\r\n", at);
            std::string line = head.substr(at, next == std::string::npos ? std::string::npos : next - at);
            size_t colon = line.find(':');
            std::string name = line.substr(0, colon);
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            size_t valueStart = line.find_first_not_of(' ', colon + 1);
            request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
            if (next == std::string::npos) break;
            at = next + 2;
        }
        size_t length = request.headers.contains("content-length") ? std::stoul(request.headers["content-length"]) : 0;
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < length) {
            ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.body.append(buffer, static_cast<size_t>(got));
        }
        {
            std::unique_lock lock(mutex);
            requests.push_back(std::move(request));
            arrived.notify_all();
            if (arrived.wait_for(lock, delay, [this] { return stop.load(); })) return;
        }
        std::string answer = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        std::lock_guard lock(mutex);
        ++answered;
    }

    int status;
    std::chrono::milliseconds delay;
    int answered = 0;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Request> requests;
};

std::vector<std::string> EventNames(const std::vector<TestHttpServer::Request>& requests) {
    std::vector<std::string> names;
    for (const auto& request : requests) {
        auto body = nlohmann::json::parse(request.body);
        for (const auto& event : body.at("events")) names.push_back(event.at("event_type"));
    }
    return names;
}

std::vector<std::string> WaitForEvents(TestHttpServer& server, size_t count) {
    return EventNames(server.WaitUntil([count](const auto& received) { return EventNames(received).size() >= count; }));
}


}  // namespace

TEST(DesktopProductAnalytics, PostsEventsWithTheKeyInAHeaderAndNeverInALogLine) {
    TestHttpServer server(200);
    LogCapture log;
    {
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
    // A port nobody listens on: take one, then free it.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    std::string closedUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/events";

    struct Case {
        std::string url;
        std::string errorPart;
    };
    const Case cases[] = {
        {refusing.Url("/events"), "posting 1 events failed: the server answered HTTP 500"},
        {closedUrl, "posting 1 events failed: "},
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
        std::this_thread::sleep_for(200ms);
        EXPECT_TRUE(failures.empty()) << "reported before a drain";
        DrainUntil(client, [&] { return !failures.empty(); });
        ASSERT_EQ(failures.size(), 1u) << c.url;
        EXPECT_NE(failures[0].find(c.errorPart), std::string::npos) << failures[0];
        EXPECT_EQ(failures[0].find(kKey), std::string::npos);
        EXPECT_EQ(handlerThread, std::this_thread::get_id());
    }
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(kKey), std::string::npos) << line.message;
}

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
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(server.WaitFor(0).empty());
}

TEST(DesktopProductAnalytics, RejectsAnEndpointOrKeyItCannotUseWithoutQuotingThem) {
    struct Case {
        std::string endpoint, key, errorPart;
    };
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
        ASSERT_EQ(slow.WaitFor(1).size(), 1u) << "the session start is posted";
        client.LogEvent("hint_quiz");
    }
    EXPECT_EQ(slow.Answered(), 0) << "quitting did not wait for the endpoint's answer";
    EXPECT_EQ(log.Count("[Product Analytics] 3 events dropped at quit, the endpoint did not confirm them within 1000 ms: "
                        "session_start, hint_quiz, session_end"),
              1);
}
