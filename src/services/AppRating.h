#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/Review.h"

// Asks the platform's in-app review for its dialog, and opens the game's store page when it cannot
// be shown.
class AppRating : public engine::Component {
public:
    using ReviewManagerFactory = std::function<std::unique_ptr<platform::IReviewManager>()>;

    // Editor-set: the platform's review facility, and the store's app-details address up to its
    // query key, to which the package id is appended.
    ReviewManagerFactory makeReviewManager;
    std::string storePageAddress;

    engine::Task InitReview(bool force);
    // Does nothing while an earlier launch still runs, so a second press opens no second dialog.
    engine::Task LaunchReview();
    void RateAndReview();
    void DirectlyOpen();

protected:
    void Start() override;

private:
    platform::IReviewManager& Manager();

    std::unique_ptr<platform::IReviewManager> _reviewManager;
    std::shared_ptr<platform::ReviewInfo> _playReviewInfo;
    engine::TaskHandle preRequest;
    std::shared_ptr<bool> launching = std::make_shared<bool>(false);
};
