#pragma once

#include <filesystem>
#include <thread>

#include "platform/Analytics.h"
#include "platform/CallbackQueue.h"

namespace platform {

// Writes each event as a JSON line to a file; its dependency check makes sure the file's folder
// exists (creating it) and that the file can be opened for appending.
class DesktopAppPlatform final : public IAppPlatform {
public:
    explicit DesktopAppPlatform(std::filesystem::path eventsFile);
    // Waits for a running check; its continuation is dropped.
    ~DesktopAppPlatform() override;

    DesktopAppPlatform(const DesktopAppPlatform&) = delete;
    DesktopAppPlatform& operator=(const DesktopAppPlatform&) = delete;

    // A second call while a check runs waits for the first one to finish.
    void CheckAndFixDependenciesAsync(Continuation continuation) override;
    AnalyticsStatus LogEvent(const std::string& name) override;
    void Drain() override;

private:
    static DependencyStatus Check(const std::filesystem::path& eventsFile);

    std::filesystem::path eventsFile;
    bool available = false;
    std::thread checker;
    CallbackQueue toMainThread;
};

}  // namespace platform
