#pragma once

#include <functional>
#include <string>
#include <thread>

#include "platform/CallbackQueue.h"

namespace platform {

struct OnlineServicesOptions {
    std::string environmentName;
};

// The platform's online-services core, started once at launch with the environment's name; the
// game reads nothing from it and carries on whether it starts or not.
class IOnlineServices {
public:
    using Continuation = std::function<void(bool succeeded)>;

    virtual ~IOnlineServices() = default;
    // Starts off the main thread; `continuation` runs on the main thread from Drain.
    virtual void InitializeAsync(const OnlineServicesOptions& options, Continuation continuation) = 0;
    // The frame loop calls it once per frame on the main thread.
    virtual void Drain() = 0;
};

// The desktop has no online services: the start only checks its options.
class DesktopOnlineServices final : public IOnlineServices {
public:
    DesktopOnlineServices() = default;
    // Waits for a running start; its continuation is dropped.
    ~DesktopOnlineServices() override;

    DesktopOnlineServices(const DesktopOnlineServices&) = delete;
    DesktopOnlineServices& operator=(const DesktopOnlineServices&) = delete;

    void InitializeAsync(const OnlineServicesOptions& options, Continuation continuation) override;
    void Drain() override { toMainThread.Drain(); }

private:
    std::thread starter;
    CallbackQueue toMainThread;
};

}  // namespace platform
