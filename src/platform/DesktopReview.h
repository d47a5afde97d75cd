#pragma once

#include <memory>

#include "platform/Review.h"

namespace platform {

struct DesktopReviewConfig {
    // How long a request for review information takes, and whether it fails (as without a store).
    double requestSeconds = 0.3;
    bool failRequests = false;
};

// The in-app review on the desktop: the flow is a dialog in the window (five stars, Submit, Not now)
// that completes without an error however the player leaves it, as the phone's does.
class DesktopReviewManager final : public IReviewManager {
public:
    // The facility's code for a request without a store to ask.
    static constexpr int kPlayStoreNotFound = -2;

    explicit DesktopReviewManager(DesktopReviewConfig config) : config(config) {}

    std::shared_ptr<ReviewInfoOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override;

private:
    DesktopReviewConfig config;
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace platform
