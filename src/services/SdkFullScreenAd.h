#pragma once

#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "services/IAds.h"

// The callbacks of the request that shows one loaded ad. Each runs at most once: a repeated event
// of the ad finds nothing to call.
struct AdRequest {
    AdCallback onShownAction;
    AdCallback onClosedAction;
    AdCallback onRewardedAction;
    // Closed or failed to open.
    bool ended = false;
};

// The log lines of one kind of full-screen ad.
struct FullScreenAdTexts {
    const char* loading;
    const char* failedToLoad;
    const char* loaded;
    const char* opened;
    const char* closed;
    const char* failedToOpen;
    const char* paid;
    const char* impression;
    const char* clicked;
};

// What the interstitial and rewarded wrappers share: one ad kept loaded and shown for one request,
// the next one loaded after it closed or failed to open. A failed load is not retried, so that kind
// of ad stays unavailable for the rest of the run.
template <class Ad>
class SdkFullScreenAd {
public:
    SdkFullScreenAd(const SdkFullScreenAd&) = delete;
    SdkFullScreenAd& operator=(const SdkFullScreenAd&) = delete;
    virtual ~SdkFullScreenAd() = default;

    // From the moment a request's ad is shown until it closes or fails to open.
    bool IsShowing() const { return static_cast<bool>(showing); }

protected:
    // Starts loading at once.
    SdkFullScreenAd(platform::IAdsSdk& sdk, std::string adUnitId, const FullScreenAdTexts& texts);

    // An ad is held and the SDK would show it.
    bool IsReady() const { return heldAd && heldAd->CanShowAd(); }
    // Gives the held ad the request's callbacks; the caller then shows it.
    Ad& Present(AdCallback onShown, AdCallback onClosed, AdCallback onRewarded);
    // The request of the ad shown last, as the reward callback holds it.
    std::shared_ptr<AdRequest> ShowingRequest() const { return showing; }
    std::weak_ptr<void> Life() const { return life; }

    platform::IAdsSdk& sdk;
    std::string _adUnitId;

private:
    void Load();
    void OnLoaded(std::unique_ptr<Ad> ad, const std::string& error);
    void Attach(Ad& ad, const std::shared_ptr<AdRequest>& request);
    void End(const std::shared_ptr<AdRequest>& request);

    std::unique_ptr<Ad> heldAd;
    std::shared_ptr<AdRequest> heldRequest;
    // The ad let go of last: it may be the one raising the event that let it go, so it is destroyed
    // only when the next one is let go of.
    std::unique_ptr<Ad> released;
    std::shared_ptr<AdRequest> showing;
    FullScreenAdTexts texts;
    std::shared_ptr<int> life = std::make_shared<int>();
};

// Runs the callback held in `slot`, if any, and empties the slot first.
void CallOnce(AdCallback& slot);
