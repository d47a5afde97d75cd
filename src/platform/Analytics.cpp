/*
 * Turns analytics events into lines of JSON and appends them to a file. An event is stamped with
 * the wall clock, serialized by its own method and joined with the others into one text, so a
 * batch goes out in a single write call. File errors come back as a status with the reason.
 */
#include "platform/Analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/Format.h"

namespace platform {

AnalyticsEvent AnalyticsEvent::Now(std::string name) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return {std::move(name), std::chrono::duration_cast<std::chrono::milliseconds>(now).count()};
}

std::string AnalyticsEvent::ToJson() const {
    nlohmann::ordered_json json;
    json["event_type"] = name;
    json["time"] = timeMs;
    // Event names come from editor data: replace invalid UTF-8 rather than throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AnalyticsStatus AppendEventLines(const std::filesystem::path& file, const std::vector<AnalyticsEvent>& events) {
    std::string text;
    for (const auto& event : events) text += event.ToJson() + '\n';
    // Append mode creates a missing file, even for an empty event list, but not a missing folder.
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out)
        return AnalyticsStatus::Failed(engine::Format("cannot open {0}: {1}", file.string(), std::strerror(errno)));
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    // Saved before fclose, which can overwrite errno. The close's own error counts only if the
    // write went through, so the first failure is the one reported.
    int error = errno;
    bool closed = std::fclose(out) == 0;
    if (written && !closed) error = errno;
    if (!written || !closed)
        return AnalyticsStatus::Failed(
            engine::Format("cannot write {0} events to {1}: {2}", events.size(), file.string(), std::strerror(error)));
    return AnalyticsStatus::Ok();
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enum.
    return "UnavailableOther";
}

}  // namespace platform
