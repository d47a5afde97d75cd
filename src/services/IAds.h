#pragma once

#include <functional>
#include <string>

using AdCallback = std::function<void()>;

// A banner's top left corner, in points from the screen's top left.
struct BannerPosition {
    int x = 0;
    int y = 0;
};

// The ad plugin behind the ads module. A full-screen request ends through its close callback
// exactly once, whether or not an ad showed.
class IAds {
public:
    virtual ~IAds() = default;

    // Starts the advertising SDK; `actionAfterInit` runs once it is ready.
    virtual void Initialize(AdCallback actionAfterInit) = 0;
    virtual void ShowInterstitial(AdCallback onShown, AdCallback onClosed) = 0;
    virtual void ShowRewarded(AdCallback onClosed, AdCallback rewardAction) = 0;
    virtual void ShowBanner(AdCallback onShow, BannerPosition position, const std::string& placementName) = 0;
    // False when there is no banner to hide.
    virtual bool HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

// Ends a request that cannot be served as an ad closed without a reward.
void EndUnserved(const AdCallback& onClosed);
// When there is a reason the request of that kind cannot be served: logs it, ends the request
// unserved and returns true.
bool EndedUnserved(const char* kind, const char* why, const AdCallback& onClosed);
