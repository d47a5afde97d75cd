#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/CallbackQueue.h"

namespace platform {

// One HTTP POST.
struct HttpPost {
    std::string url;
    std::vector<std::string> headers;  // "Name: value" lines besides libcurl's own
    std::string body;
    std::chrono::milliseconds connectTimeout{0};  // 0: libcurl's own
    std::chrono::milliseconds timeout{0};         // for the whole transfer; 0: none
    std::string what;                             // names the post among those dropped at quit
};

// What came of a post.
struct HttpAnswer {
    bool answered = false;  // false: no answer came (no connection, a time-out, ...) and `error` says why
    long status = 0;
    std::string error;
};

// Sends POSTs one after another from a worker thread with libcurl, over http or https with the peer's
// certificate and name verified, and hands each answer to the main thread through Drain.
class HttpPoster {
public:
    using Done = std::function<void(const HttpAnswer& answer)>;

    // How long stopping waits for the posts still queued.
    static constexpr std::chrono::milliseconds kQuitWait{1000};

    HttpPoster() = default;
    ~HttpPoster() { Stop(); }

    HttpPoster(const HttpPoster&) = delete;
    HttpPoster& operator=(const HttpPoster&) = delete;

    // Starts the worker; false with the reason when it cannot.
    bool Start(std::string& error);
    bool IsRunning() const { return worker.joinable(); }
    // Queues a post on the running worker; `done` runs on the main thread from a later Drain, never
    // inside Post.
    void Post(HttpPost post, Done done);
    // Answers `done` from the next Drain with no answer and `why`, without the network.
    void Refuse(Done done, std::string why);
    // The frame loop calls it once per frame on the main thread.
    void Drain() { toMainThread.Drain(); }
    // Gives the queued posts up to kQuitWait, then cuts the one under way short and ends the worker;
    // answers not yet drained are never delivered. Returns the `what` of each post that did not
    // finish, in order.
    std::vector<std::string> Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        HttpPost post;
        Done done;
    };

    void Run();
    // Nothing when stopping's wait ran out before the post finished.
    std::optional<HttpAnswer> Send(void* curl, const HttpPost& post);
    // How long stopping still waits; nothing while the game runs.
    std::optional<Clock::duration> QuitWaitLeft();

    std::mutex mutex;  // guards queue, stopping and quitDeadline
    std::condition_variable wake;
    std::deque<Job> queue;
    bool stopping = false;
    Clock::time_point quitDeadline;
    void* multi = nullptr;             // the worker's transfers, which stopping wakes
    std::vector<std::string> dropped;  // written by the worker, read once it has ended
    std::thread worker;
    CallbackQueue toMainThread;
};

}  // namespace platform
