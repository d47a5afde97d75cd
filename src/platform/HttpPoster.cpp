/*
 * Runs a single worker thread that takes posts from a queue in order and drives each through
 * libcurl. The mutex guards the queue and the stop state, while answers travel back through a
 * separate callback queue that Drain empties on the main thread. Start must succeed before Post is
 * of use; Refuse works without a worker. Stop sets a deadline, wakes the worker, joins it and only
 * then frees what the two threads shared.
 */
#include "platform/HttpPoster.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include <curl/curl.h>

#include "engine/Format.h"

namespace platform {

namespace {

// Reporting all bytes as taken keeps the transfer going; any smaller number would make libcurl
// fail it with a write error.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

bool InitCurlOnce(std::string& error) {
    // The global setup runs once per process, and its result is kept, so after a failure each
    // later Start gets the same error.
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result == CURLE_OK) return true;
    error = engine::Format("cannot start libcurl: {0}", curl_easy_strerror(result));
    return false;
}

}  // namespace

bool HttpPoster::Start(std::string& error) {
    if (IsRunning()) return true;
    if (!InitCurlOnce(error)) return false;
    // Created before the thread, which uses it without a lock.
    multi = curl_multi_init();
    if (!multi) {
        error = "cannot create an HTTP transfer set";
        return false;
    }
    try {
        worker = std::thread([this] { Run(); });
    } catch (const std::exception& e) {
        // Undone completely, so a later Start can try again.
        curl_multi_cleanup(static_cast<CURLM*>(multi));
        multi = nullptr;
        error = engine::Format("cannot start the HTTP worker: {0}", e.what());
        return false;
    }
    return true;
}

void HttpPoster::Post(HttpPost post, Done done) {
    {
        std::lock_guard lock(mutex);
        queue.push_back({std::move(post), std::move(done)});
    }
    wake.notify_one();
}

void HttpPoster::Refuse(Done done, std::string why) {
    toMainThread.Post([done = std::move(done), answer = HttpAnswer{false, 0, std::move(why)}] { done(answer); });
}

std::vector<std::string> HttpPoster::Stop() {
    // Covers a worker that never started and a second call, such as the destructor's after an
    // explicit Stop.
    if (!worker.joinable()) return {};
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Set under the same lock as stopping, so the worker never sees the flag without its
        // deadline.
        quitDeadline = Clock::now() + kQuitWait;
    }
    // An idle worker sleeps on the condition variable, a busy one inside curl_multi_poll; each
    // needs its own wake-up.
    wake.notify_one();
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    // Only after the join may the transfer set be freed and dropped be read without a lock.
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
    multi = nullptr;
    return std::move(dropped);
}

void HttpPoster::Run() {
    CURL* curl = curl_easy_init();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // An empty queue here means stopping. While posts remain, the worker keeps sending
            // them even after Stop was called, until the deadline cuts one off.
            if (queue.empty()) break;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Sent with the mutex released, so Post on the main thread does not wait for the network.
        std::optional<HttpAnswer> answer =
            curl ? Send(curl, job.post) : HttpAnswer{false, 0, "cannot create an HTTP handle"};
        // The deadline has passed: this post is noted first and the queued ones after the loop,
        // which keeps the names in order.
        if (!answer) {
            dropped.push_back(job.post.what);
            break;
        }
        toMainThread.Post([done = std::move(job.done), answer = std::move(*answer)] { done(answer); });
    }
    std::lock_guard lock(mutex);
    for (const Job& left : queue) dropped.push_back(left.post.what);
    queue.clear();
    if (curl) curl_easy_cleanup(curl);
}

std::optional<std::chrono::steady_clock::duration> HttpPoster::QuitWaitLeft() {
    std::lock_guard lock(mutex);
    if (!stopping) return std::nullopt;
    // Can be zero or negative once the deadline has passed; Send takes either as time run out.
    return quitDeadline - Clock::now();
}

std::optional<HttpAnswer> HttpPoster::Send(void* handle, const HttpPost& post) {
    CURL* curl = static_cast<CURL*>(handle);
    // Clears the previous post's options, since one handle serves all posts.
    curl_easy_reset(curl);
    curl_slist* headers = nullptr;
    for (const std::string& header : post.headers) headers = curl_slist_append(headers, header.c_str());
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, post.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying, so post must outlive the transfer. The explicit
    // size lets a body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post.body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post.body.size()));
    // Keeps libcurl from using signals for time-outs, which does not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (post.connectTimeout.count() > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(post.connectTimeout.count()));
    if (post.timeout.count() > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(post.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    // Driven step by step, so that stopping can cut a post short.
    CURLM* transfers = static_cast<CURLM*>(multi);
    curl_multi_add_handle(transfers, curl);
    CURLcode result = CURLE_OK;
    bool abandoned = false;
    for (int running = 1;;) {
        CURLMcode step = curl_multi_perform(transfers, &running);
        if (step != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            std::snprintf(errorText, sizeof errorText, "%s", curl_multi_strerror(step));
            break;
        }
        // The set holds just this one transfer, so none running means it has ended, and its result
        // waits in the message queue. This comes before the deadline check, so a post that
        // finishes at the last moment still counts as answered.
        if (!running) {
            int queued = 0;
            CURLMsg* done = curl_multi_info_read(transfers, &queued);
            result = done && done->msg == CURLMSG_DONE ? done->data.result : CURLE_FAILED_INIT;
            break;
        }
        std::optional<Clock::duration> left = QuitWaitLeft();
        if (left && *left <= Clock::duration::zero()) {
            abandoned = true;
            break;
        }
        // The cast rounds down, so the added 1 turns 0.4 ms left into a 1 ms wait instead of a
        // busy loop. Without a deadline the wait is at most 1000 ms, and Stop's wake-up ends it
        // early.
        long long waitMs = left ? std::chrono::duration_cast<std::chrono::milliseconds>(*left).count() + 1 : 1000;
        curl_multi_poll(transfers, nullptr, 0, static_cast<int>(std::clamp<long long>(waitMs, 1, 1000)), nullptr);
    }
    curl_multi_remove_handle(transfers, curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The handle lives on for the next post, but errorText is a local and the header list is freed
    // below, so neither pointer may stay in it.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

    if (abandoned) return std::nullopt;
    // The error buffer holds the more detailed text when libcurl filled it; otherwise the general
    // text for the code is used.
    if (result != CURLE_OK) return HttpAnswer{false, 0, *errorText ? errorText : curl_easy_strerror(result)};
    // Any HTTP status counts as answered, even 404 or 500; judging it is left to the callback.
    return HttpAnswer{true, status, {}};
}

}  // namespace platform
