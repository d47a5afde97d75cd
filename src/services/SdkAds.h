#pragma once

#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "services/IAds.h"
#include "services/SdkBanner.h"
#include "services/SdkInterstitial.h"
#include "services/SdkRewarded.h"

// The ad plugin over the advertising SDK: the full-screen wrappers exist once the SDK has finished
// its initialisation, the banner wrapper from the first banner request.
class SdkAds : public IAds {
public:
    struct AdUnitIds {
        std::string interstitial;
        std::string rewarded;
        std::string banner;
    };

    SdkAds(std::unique_ptr<platform::IAdsSdk> sdk, AdUnitIds adUnitIds);

    void Initialize(AdCallback actionAfterInit) override;
    void ShowInterstitial(AdCallback onShown, AdCallback onClosed) override;
    void ShowRewarded(AdCallback onClosed, AdCallback rewardAction) override;
    void ShowBanner(AdCallback onShow, BannerPosition position, const std::string& placementName) override;
    bool HideBanner() override;
    void DestroyBanner() override;

private:
    // Null when a full-screen request can go to its wrapper. While an ad shows it cannot: the ad on
    // screen keeps its own request's callbacks.
    const char* WhyUnservable() const;

    std::unique_ptr<platform::IAdsSdk> sdk;
    AdUnitIds adUnitIds;
    std::unique_ptr<SdkInterstitial> interstitial;
    std::unique_ptr<SdkRewarded> rewarded;
    std::unique_ptr<SdkBanner> banner;
    std::shared_ptr<int> life = std::make_shared<int>();
};
