#pragma once

#include <string>

namespace platform {

// The push-notification service's client on the phone.
class IPushClient {
public:
    virtual ~IPushClient() = default;

    virtual void Start(const std::string& applicationId) = 0;
};

// The desktop has no push service: it only says that the client started.
class DesktopPushClient final : public IPushClient {
public:
    void Start(const std::string& applicationId) override;
};

}  // namespace platform
