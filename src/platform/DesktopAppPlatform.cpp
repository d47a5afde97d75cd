/*
 * Runs the dependency check on a worker thread and posts its answer to a queue, so `available`
 * changes and the continuation runs only inside Drain. Until a drained answer has reported
 * success, LogEvent refuses events; after that it appends each one to the file.
 */
#include "platform/DesktopAppPlatform.h"

#include <cerrno>
#include <cstdio>
#include <exception>

namespace platform {

DesktopAppPlatform::DesktopAppPlatform(std::filesystem::path file) : eventsFile(std::move(file)) {}

DesktopAppPlatform::~DesktopAppPlatform() {
    // Joining here matters: members are destroyed in reverse order, so toMainThread would go
    // before checker while the worker could still post to it.
    if (checker.joinable()) checker.join();
}

void DesktopAppPlatform::CheckAndFixDependenciesAsync(Continuation continuation) {
    // Assigning over a std::thread that is still joinable ends the program.
    if (checker.joinable()) checker.join();
    auto finish = [this, continuation = std::move(continuation)](DependencyStatus status) {
        toMainThread.Post([this, continuation, status] {
            if (status == DependencyStatus::Available) available = true;
            if (continuation) continuation(status);
        });
    };
    try {
        checker = std::thread([file = eventsFile, finish] { finish(Check(file)); });
    } catch (const std::exception&) {
        // When no thread can be started, the answer still arrives through the queue, as in the
        // normal case.
        finish(DependencyStatus::UnavailableOther);
    }
}

DependencyStatus DesktopAppPlatform::Check(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        return error == std::errc::permission_denied ? DependencyStatus::UnavailablePermission
                                                     : DependencyStatus::UnavailableMissing;
    }
    // Append mode creates a missing file and leaves existing events untouched.
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out)
        return errno == EACCES || errno == EROFS ? DependencyStatus::UnavailablePermission
                                                 : DependencyStatus::UnavailableOther;
    std::fclose(out);
    return DependencyStatus::Available;
}

AnalyticsStatus DesktopAppPlatform::LogEvent(const std::string& name) {
    if (!available) return AnalyticsStatus::Failed("app-platform analytics is not available");
    return AppendEventLines(eventsFile, {AnalyticsEvent::Now(name)});
}

void DesktopAppPlatform::Drain() { toMainThread.Drain(); }

}  // namespace platform
