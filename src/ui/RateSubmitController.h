#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AppRating;

// The rate-us screen's submit: a rating of at least minStars starts the in-app review; every submit
// then leaves for "Reload".
class RateSubmitController : public engine::Component, public IStarsHandler {
public:
    int minStars = 4;
    // Lives on a kept-alive object, so the review outlasts the scenes Submit replaces.
    engine::Handle<AppRating> appRating;
    int currentStars = 0;

    void OnChange(int index) override { currentStars = index; }
    // Button actions.
    void Submit();
    void OpenRateScreen();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LaunchReview();
    static void MarkRatedGood();
};
