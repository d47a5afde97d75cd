#pragma once

#include <memory>
#include <string>

#include "core/Module.h"
#include "platform/AdsSdk.h"
#include "services/IAds.h"
#include "services/SdkAds.h"

// The module every caller asks for ads. A request it cannot serve (no plugin, ads switched off, the
// SDK not ready, no ad loaded, the SDK refusing, an ad failing to open, another ad on screen) ends at
// once through its close callback, as an ad closed without a reward.
class AdsController : public TraventCore::ModuleInstance<AdsController> {
public:
    struct Config {
        // The master switch: while it is off no request reaches the plugin.
        bool isCanShowAds = true;
        SdkAds::AdUnitIds adUnitIds;
        // Start-up goes on without the SDK when it has not finished initialising by then.
        double initializationTimeoutSeconds = 10;
    };

    AdsController(Config config, std::unique_ptr<platform::IAdsSdk> sdk);

    // Counts as started when the SDK has finished its initialisation, or at the time-out.
    void Init() override;

    void ShowInterstitial(AdCallback onShown, AdCallback onClosed);
    void ShowRewarded(AdCallback onClose, AdCallback onReward);
    void ShowBanner(AdCallback onShow, BannerPosition position, const std::string& placementName);
    void HideBanner();
    void DestroyBanner();

private:
    const char* WhyUnservable() const;
    engine::Task WaitForSdk();
    void ReportStarted();

    bool isCanShowAds;
    std::unique_ptr<IAds> currentAdsPlugin;
    std::unique_ptr<platform::IAdsSdk> sdk;
    SdkAds::AdUnitIds adUnitIds;
    double initializationTimeoutSeconds;
    bool started = false;
};
