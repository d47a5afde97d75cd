#pragma once

#include <memory>

#include "platform/AdsSdk.h"

namespace platform {

// How the desktop stand-in behaves; the defaults are a good network, all of them settings.
struct DesktopAdsConfig {
    double initializationSeconds = 0.5;
    double loadSeconds = 0.5;
    // An interstitial can be closed after this long; a rewarded ad earns its reward after that.
    double interstitialSeconds = 5;
    double rewardedSeconds = 10;
    bool failInterstitialLoads = false;
    bool failRewardedLoads = false;
    bool failBannerLoads = false;
    bool failInterstitialOpen = false;
    bool failRewardedOpen = false;
};

// The advertising SDK on the desktop: ads are drawn over the game by DesktopAdOverlay. An empty ad
// unit id fails its loads, as an unknown one would on a phone.
class DesktopAdsSdk final : public IAdsSdk {
public:
    explicit DesktopAdsSdk(DesktopAdsConfig config) : config(config) {}

    void Initialize(std::function<void()> onInitializationComplete) override;
    void LoadInterstitial(const std::string& adUnitId, Loaded<IInterstitialAd> onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, Loaded<IRewardedAd> onLoaded) override;
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int x, int y) override;

private:
    DesktopAdsConfig config;
    // Answers still on their way are dropped with the SDK.
    std::shared_ptr<int> life = std::make_shared<int>();
};

}  // namespace platform
