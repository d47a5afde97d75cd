/*
 * Runs a small HTTP server on a thread of its own, taking one connection at a time: it reads a
 * request, records it, waits out the delay, answers and closes. The test's thread and the server's
 * share the request list and the answer count under one mutex, and one condition variable signals
 * both new requests and the stop. Two free helpers complete it: one gives an address where a
 * connection is refused, the other splits a form body into its fields.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <thread>
#include <vector>

// An HTTP/1.1 server on an ephemeral port of 127.0.0.1 that records every request and answers it
// with `status`, after `answerDelay`. It stops by itself after a while even if nobody stops it.
class TestHttpServer {
public:
    struct Request {
        std::string method, path, body;
        std::map<std::string, std::string> headers;  // names in lower case
    };

    explicit TestHttpServer(int answerStatus, std::chrono::milliseconds answerDelay = std::chrono::milliseconds(0))
        : status(answerStatus), delay(answerDelay) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        address.sin_port = 0;
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 8);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, once the socket listens and `port` is set, so Url() works and clients can
        // connect as soon as the constructor returns.
        thread = std::thread([this] { Serve(); });
    }

    ~TestHttpServer() {
        {
            // Set under the mutex so that a Handle about to wait out its delay can't miss the
            // wake-up between checking `stop` and going to sleep.
            std::lock_guard lock(mutex);
            stop = true;
        }
        arrived.notify_all();
        // Joined before the listener closes, because Serve polls and accepts on it until it
        // returns.
        thread.join();
        close(listener);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // The requests received so far, once `done` holds for them (or the wait timed out).
    template <class Done>
    std::vector<Request> WaitUntil(Done done) {
        // `done` runs with the mutex held, so it must look only at the list it is given and not
        // call back into the server. The result is a copy, which later requests don't change;
        // after ten seconds it comes back even if `done` never held.
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(10), [&] { return done(requests); });
        return requests;
    }
    std::vector<Request> WaitFor(size_t count) {
        return WaitUntil([count](const std::vector<Request>& received) { return received.size() >= count; });
    }
    // A request is recorded before its delay and counted here only after the send, so WaitFor can
    // return while this is still lower.
    int Answered() {
        std::lock_guard lock(mutex);
        return answered;
    }

private:
    void Serve() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop && std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{listener, POLLIN, 0};
            // The short poll lets the loop look at `stop` and the deadline about every 50 ms when
            // no client connects.
            if (poll(&waiting, 1, 50) <= 0) continue;
            int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) continue;
            // A client that connects and then goes silent holds a single recv for two seconds at
            // most, after which Handle gives up on it.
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
        // The header block may come in several pieces, so reading goes on until the blank line
        // that ends it. What was read past that line is already body.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            data.append(buffer, static_cast<size_t>(got));
        }
        Request request;
        std::string head = data.substr(0, headerEnd);
        size_t lineEnd = head.find("\r\n");
        std::string requestLine = head.substr(0, lineEnd);
        // "POST /a HTTP/1.1" is cut at its first and last space into "POST" and "/a".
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
            // "Content-Length: 5" is stored as "content-length" with "5". A repeated header keeps
            // its last value.
            request.headers[name] = valueStart == std::string::npos ? "" : line.substr(valueStart);
            if (next == std::string::npos) break;
            at = next + 2;
        }
        // Without a length the body is whatever arrived along with the headers.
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
            // Waiting releases the mutex, so a test can read the recorded request during the
            // delay. If the server is stopped meanwhile, the connection closes without an answer.
            if (arrived.wait_for(lock, delay, [this] { return stop.load(); })) return;
        }
        std::string answer = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
        // SIGPIPE.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        std::lock_guard lock(mutex);
        ++answered;
    }

    int status;
    std::chrono::milliseconds delay;
    int answered = 0;
    int listener = -1;
    int port = 0;
    // Atomic because Serve reads it without taking the mutex.
    std::atomic<bool> stop{false};
    std::thread thread;
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Request> requests;
};

// The address of a port of 127.0.0.1 nobody listens on: taken, then freed.
inline std::string ClosedPortUrl(const std::string& path) {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
}

// The fields of an application/x-www-form-urlencoded body in order, names and values decoded.
inline std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
    // Turns "a%20b+c" into "a b c". A '%' with fewer than two characters after it stays as it is.
    auto decoded = [](std::string_view encoded) {
        std::string text;
        for (size_t i = 0; i < encoded.size(); ++i) {
            if (encoded[i] == '+') {
                text += ' ';
            } else if (encoded[i] == '%' && i + 2 < encoded.size()) {
                text += static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                text += encoded[i];
            }
        }
        return text;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    // Fields are split before decoding, so an encoded "%26" in a value doesn't cut it. "a=1&b"
    // gives ("a", "1") and ("b", ""): a field without '=' has an empty value. As `start` may equal
    // the size, an empty body gives one pair of empty texts.
    for (size_t start = 0; start <= body.size();) {
        size_t end = std::min(body.find('&', start), body.size());
        std::string_view field = std::string_view(body).substr(start, end - start);
        size_t equals = std::min(field.find('='), field.size());
        fields.emplace_back(decoded(field.substr(0, equals)), decoded(field.substr(std::min(equals + 1, field.size()))));
        start = end + 1;
    }
    return fields;
}
