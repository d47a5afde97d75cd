/*
 * Runs the cycle of loading, showing and reloading a full-screen ad. OnLoaded pairs each ad with a
 * fresh AdRequest, Present fills in the callbacks, and a close or a failed opening leads to End,
 * which reports the close and loads the next ad. The event handlers hold their own request, so a
 * late event cannot reach the callbacks of a newer one.
 */
#include "services/SdkFullScreenAd.h"

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {
// The type of `onLoaded` picks the overload, which lets Load stay a single template for both kinds
// of ad.
void RequestAd(platform::IAdsSdk& sdk, const std::string& id, platform::IAdsSdk::Loaded<platform::IInterstitialAd> onLoaded) {
    sdk.LoadInterstitial(id, std::move(onLoaded));
}
void RequestAd(platform::IAdsSdk& sdk, const std::string& id, platform::IAdsSdk::Loaded<platform::IRewardedAd> onLoaded) {
    sdk.LoadRewarded(id, std::move(onLoaded));
}
}  // namespace

void CallOnce(AdCallback& slot) {
    AdCallback callback = std::move(slot);
    // A moved-from callback has no specified state, so the slot is emptied explicitly, before the
    // call: a callback that triggers the same event again finds nothing to run.
    slot = nullptr;
    if (callback) engine::Engine::SafeInvoke(callback);
}

template <class Ad>
SdkFullScreenAd<Ad>::SdkFullScreenAd(platform::IAdsSdk& sdk, std::string adUnitId, const FullScreenAdTexts& texts)
    : sdk(sdk), _adUnitId(std::move(adUnitId)), texts(texts) {
    Load();
}

template <class Ad>
void SdkFullScreenAd<Ad>::Load() {
    // False on the first load. Later it clears the used ad, so IsReady stays false until the new
    // one arrives.
    if (heldAd) {
        released = std::move(heldAd);
        heldRequest.reset();
    }
    engine::Debug::Log(texts.loading);
    RequestAd(sdk, _adUnitId, [this, guard = std::weak_ptr<int>(life)](std::unique_ptr<Ad> ad, const std::string& error) {
        if (!guard.expired()) OnLoaded(std::move(ad), error);
    });
}

template <class Ad>
void SdkFullScreenAd<Ad>::OnLoaded(std::unique_ptr<Ad> ad, const std::string& error) {
    if (!ad) {
        engine::Debug::LogError(texts.failedToLoad + error);
        return;
    }
    engine::Debug::Log(texts.loaded + ad->GetResponseInfo());
    auto request = std::make_shared<AdRequest>();
    Attach(*ad, request);
    heldAd = std::move(ad);
    heldRequest = std::move(request);
}

template <class Ad>
void SdkFullScreenAd<Ad>::Attach(Ad& ad, const std::shared_ptr<AdRequest>& request) {
    std::weak_ptr<int> guard = life;
    // Copied into the handlers, so they can log without the wrapper; only End needs the guard.
    const FullScreenAdTexts t = texts;
    ad.events.onAdPaid = [t](const platform::AdValue& value) {
        engine::Debug::Log(engine::Format(t.paid, value.valueMicros, value.currencyCode));
    };
    ad.events.onAdImpressionRecorded = [t] { engine::Debug::Log(t.impression); };
    ad.events.onAdClicked = [t] { engine::Debug::Log(t.clicked); };
    ad.events.onAdFullScreenContentOpened = [t, request] {
        engine::Debug::Log(t.opened);
        CallOnce(request->onShownAction);
    };
    ad.events.onAdFullScreenContentClosed = [this, guard, t, request] {
        engine::Debug::Log(t.closed);
        if (!guard.expired()) End(request);
    };
    ad.events.onAdFullScreenContentFailed = [this, guard, t, request](const std::string& error) {
        engine::Debug::LogError(t.failedToOpen + error);
        // An ad that never opened earns nothing and never counts as shown.
        request->onShownAction = nullptr;
        request->onRewardedAction = nullptr;
        if (!guard.expired()) End(request);
    };
}

template <class Ad>
void SdkFullScreenAd<Ad>::End(const std::shared_ptr<AdRequest>& request) {
    // A close after a failure, or a repeated close, would otherwise start a second load.
    if (request->ended) return;
    request->ended = true;
    request->onShownAction = nullptr;
    // Cleared before the close callback, which therefore sees IsShowing as false. The reward slot
    // is left alone, since a reward may still follow.
    if (showing == request) showing.reset();
    CallOnce(request->onClosedAction);
    if (request == heldRequest) Load();
}

template <class Ad>
Ad& SdkFullScreenAd<Ad>::Present(AdCallback onShown, AdCallback onClosed, AdCallback onRewarded) {
    // The caller must have seen IsReady return true: both held pointers are used unchecked.
    heldRequest->onShownAction = std::move(onShown);
    heldRequest->onClosedAction = std::move(onClosed);
    heldRequest->onRewardedAction = std::move(onRewarded);
    showing = heldRequest;
    return *heldAd;
}

// The template's bodies are visible only here, so an ad type without an instantiation in this
// place would fail to link.
template class SdkFullScreenAd<platform::IInterstitialAd>;
template class SdkFullScreenAd<platform::IRewardedAd>;
