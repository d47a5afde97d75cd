#include "platform/DesktopProductAnalytics.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>

#include <curl/curl.h>

#include "engine/Format.h"
#include "engine/Log.h"

namespace platform {

namespace {

constexpr long kConnectTimeoutMs = 5000;
constexpr long kRequestTimeoutMs = 10000;

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// A key that could end a header line would let it write headers of its own.
bool FitsInAHeader(const std::string& value) {
    return std::ranges::all_of(value, [](char c) { return c >= 0x20 && c < 0x7f; });
}

AnalyticsStatus InitCurlOnce() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK)
        return AnalyticsStatus::Failed(engine::Format("cannot start libcurl: {0}", curl_easy_strerror(result)));
    return AnalyticsStatus::Ok();
}

}  // namespace

DesktopProductAnalytics::~DesktopProductAnalytics() {
    if (!worker.joinable()) return;
    if (sessionEvents) LogEvent("session_end");
    {
        std::lock_guard lock(mutex);
        stopping = true;
        quitDeadline = Clock::now() + kQuitWait;
    }
    wake.notify_one();
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
    if (dropped.empty()) return;
    std::string names;
    for (const std::string& name : dropped) names += (names.empty() ? "" : ", ") + name;
    engine::Debug::LogWarning(engine::Format("[Product Analytics] {0} events dropped at quit, the endpoint did not confirm them within {1} ms: {2}",
                                             dropped.size(), kQuitWait.count(), names));
}

void DesktopProductAnalytics::SetServerUrl(const std::string& url) {
    if (!initialized) endpoint = url;
}

void DesktopProductAnalytics::EnableLogging(bool isEnabled) {
    if (!initialized) logging = isEnabled;
}

void DesktopProductAnalytics::TrackSessionEvents(bool isEnabled) {
    if (!initialized) sessionEvents = isEnabled;
}

AnalyticsStatus DesktopProductAnalytics::Initialize(const std::string& key) {
    if (initialized) return AnalyticsStatus::Failed("product analytics is already initialized");
    initialized = true;
    if (key.empty()) {
        engine::Debug::Log("[Product Analytics] No API key set: product analytics is off");
        return AnalyticsStatus::Ok();
    }
    if (endpoint.empty()) {
        engine::Debug::Log("[Product Analytics] No endpoint set: product analytics is off");
        return AnalyticsStatus::Ok();
    }
    // Neither value is quoted in these messages: either may carry a secret.
    if (!endpoint.starts_with("http://") && !endpoint.starts_with("https://"))
        return AnalyticsStatus::Failed("the product-analytics endpoint is not an http or https address");
    if (!FitsInAHeader(key))
        return AnalyticsStatus::Failed("the product-analytics API key holds characters an HTTP header cannot carry");
    if (auto curl = InitCurlOnce(); !curl) return curl;

    multi = curl_multi_init();
    if (!multi) return AnalyticsStatus::Failed("cannot create an HTTP transfer set");
    apiKey = key;
    sessionId = AnalyticsEvent::Now("").timeMs;
    try {
        worker = std::thread([this] { Run(); });
    } catch (const std::exception& e) {
        curl_multi_cleanup(static_cast<CURLM*>(multi));
        multi = nullptr;
        return AnalyticsStatus::Failed(engine::Format("cannot start the product-analytics worker: {0}", e.what()));
    }
    enabled = true;
    if (logging) engine::Debug::Log("[Product Analytics] Started");
    if (sessionEvents) LogEvent("session_start");
    return AnalyticsStatus::Ok();
}

void DesktopProductAnalytics::LogEvent(const std::string& name) {
    if (!enabled) return;
    {
        std::lock_guard lock(mutex);
        pending.push_back(AnalyticsEvent::Now(name));
    }
    wake.notify_one();
}

void DesktopProductAnalytics::SetFailureHandler(FailureHandler handler) { onFailure = std::move(handler); }

void DesktopProductAnalytics::Drain() { toMainThread.Drain(); }

void DesktopProductAnalytics::Run() {
    CURL* curl = curl_easy_init();
    std::deque<AnalyticsEvent> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !pending.empty(); });
            if (pending.empty()) break;
            batch.swap(pending);
        }
        std::optional<AnalyticsStatus> status =
            curl ? Post(curl, batch) : AnalyticsStatus::Failed("cannot create an HTTP handle");
        if (!status) break;
        Report(std::move(*status), batch.size());
        batch.clear();
    }
    std::lock_guard lock(mutex);
    for (const std::deque<AnalyticsEvent>* left : {&batch, &pending})
        for (const AnalyticsEvent& event : *left) dropped.push_back(event.name);
    if (curl) curl_easy_cleanup(curl);
}

std::optional<std::chrono::steady_clock::duration> DesktopProductAnalytics::QuitWaitLeft() {
    std::lock_guard lock(mutex);
    if (!stopping) return std::nullopt;
    return quitDeadline - Clock::now();
}

std::optional<AnalyticsStatus> DesktopProductAnalytics::Post(void* handle, const std::deque<AnalyticsEvent>& batch) {
    CURL* curl = static_cast<CURL*>(handle);
    std::string body = "{\"session_id\":" + std::to_string(sessionId) + ",\"events\":[";
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i) body += ',';
        body += batch[i].ToJson();
    }
    body += "]}";

    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, ("X-Api-Key: " + apiKey).c_str());
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, endpoint.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kRequestTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    // Driven step by step, so that quitting can cut a post short.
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
        long long waitMs = left ? std::chrono::duration_cast<std::chrono::milliseconds>(*left).count() + 1 : 1000;
        curl_multi_poll(transfers, nullptr, 0, static_cast<int>(std::clamp<long long>(waitMs, 1, 1000)), nullptr);
    }
    curl_multi_remove_handle(transfers, curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

    if (abandoned) return std::nullopt;
    if (result != CURLE_OK)
        return AnalyticsStatus::Failed(engine::Format("posting {0} events failed: {1}", batch.size(),
                                                      *errorText ? errorText : curl_easy_strerror(result)));
    if (status < 200 || status >= 300)
        return AnalyticsStatus::Failed(
            engine::Format("posting {0} events failed: the server answered HTTP {1}", batch.size(), status));
    return AnalyticsStatus::Ok();
}

void DesktopProductAnalytics::Report(AnalyticsStatus status, size_t count) {
    toMainThread.Post([this, status = std::move(status), count] {
        if (status) {
            if (logging) engine::Debug::Log(engine::Format("[Product Analytics] Sent {0} events", count));
        } else if (onFailure) {
            onFailure(status.error);
        } else {
            engine::Debug::LogWarning("[Product Analytics] " + status.error);
        }
    });
}

}  // namespace platform
