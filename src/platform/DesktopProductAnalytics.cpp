#include "platform/DesktopProductAnalytics.h"

#include <algorithm>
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
    }
    wake.notify_one();
    worker.join();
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

    apiKey = key;
    sessionId = AnalyticsEvent::Now("").timeMs;
    try {
        worker = std::thread([this] { Run(); });
    } catch (const std::exception& e) {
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
    for (;;) {
        std::deque<AnalyticsEvent> batch;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !pending.empty(); });
            if (pending.empty()) break;
            batch.swap(pending);
        }
        Report(curl ? Post(curl, batch) : AnalyticsStatus::Failed("cannot create an HTTP handle"), batch.size());
    }
    if (curl) curl_easy_cleanup(curl);
}

AnalyticsStatus DesktopProductAnalytics::Post(void* handle, const std::deque<AnalyticsEvent>& batch) const {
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

    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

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
