#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/OnlineServices.h"

// Starts the platform's online-services core on its first frame; nothing waits for it and a
// failure is ignored.
class InitializeEngineServices : public engine::Component {
public:
    explicit InitializeEngineServices(std::unique_ptr<platform::IOnlineServices> services)
        : services(std::move(services)) {}

    std::string environment = "production";

protected:
    void Start() override;
    void Update() override { services->Drain(); }

private:
    std::unique_ptr<platform::IOnlineServices> services;
};
