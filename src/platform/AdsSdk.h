#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// What an ad earns the player who watched it to the end.
struct AdReward {
    std::string type;
    double amount = 0;
};

// What the advertiser paid for an ad, in millionths of the currency.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

// The events of a loaded full-screen ad, raised on the main thread; unset ones are skipped.
struct FullScreenAdEvents {
    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const std::string& error)> onAdFullScreenContentFailed;
};

// One loaded full-screen ad. It shows at most once; destroying it ends its events.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    FullScreenAdEvents events;

    virtual bool CanShowAd() const = 0;
    virtual std::string GetResponseInfo() const = 0;
};

class IInterstitialAd : public IFullScreenAd {
public:
    virtual void Show() = 0;
};

class IRewardedAd : public IFullScreenAd {
public:
    // `onUserEarnedReward` runs when the player has watched long enough, before or after the close.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
};

struct BannerEvents {
    std::function<void()> onBannerAdLoaded;
    std::function<void(const std::string& error)> onBannerAdLoadFailed;
    std::function<void(const AdValue&)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
};

// A banner's size in device-independent points.
struct AdSize {
    int width = 320;
    int height = 50;
};
inline constexpr AdSize kStandardBanner{320, 50};

// A banner strip at a fixed place; destroying it takes it off the screen.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    BannerEvents events;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::string GetResponseInfo() const = 0;
};

// The advertising SDK. Every callback and event arrives on the main thread.
class IAdsSdk {
public:
    // The loaded ad, or null and the reason.
    template <class Ad>
    using Loaded = std::function<void(std::unique_ptr<Ad> ad, const std::string& error)>;

    virtual ~IAdsSdk() = default;

    virtual void Initialize(std::function<void()> onInitializationComplete) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, Loaded<IInterstitialAd> onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, Loaded<IRewardedAd> onLoaded) = 0;
    // A banner view whose top left corner is at (x, y) points from the screen's top left.
    virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size, int x, int y) = 0;
};

}  // namespace platform
