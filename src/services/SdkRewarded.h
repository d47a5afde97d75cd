#pragma once

#include "services/SdkFullScreenAd.h"

// Keeps one rewarded ad loaded and shows it on request.
class SdkRewarded : public SdkFullScreenAd<platform::IRewardedAd> {
public:
    SdkRewarded(platform::IAdsSdk& sdk, std::string adUnitId);

    // `onRewarded` runs once when the player earns the reward (before or after the close), `onClosed`
    // once when the ad closes; a request that finds no ad ready ends at once through `onClosed`.
    void ShowRewarded(AdCallback onClosed, AdCallback onRewarded);
};
