#pragma once

#include "services/SdkFullScreenAd.h"

// Keeps one interstitial ad loaded and shows it on request.
class SdkInterstitial : public SdkFullScreenAd<platform::IInterstitialAd> {
public:
    SdkInterstitial(platform::IAdsSdk& sdk, std::string adUnitId);

    // `onShown` runs once when it opens full screen, `onClosed` once when it closes; a request that
    // finds no ad ready ends at once through `onClosed`.
    void ShowInterstitial(AdCallback onShown, AdCallback onClosed);
};
