/*
 * Routes ad requests to one wrapper per kind of ad, all over the same SDK object. Full-screen
 * requests depend on Initialize having completed, since its completion creates both of their
 * wrappers; before that, or while either shows an ad, the request ends unserved. Banner requests
 * do not wait for it.
 */
#include "services/SdkAds.h"

#include "engine/Log.h"

SdkAds::SdkAds(std::unique_ptr<platform::IAdsSdk> sdk, AdUnitIds adUnitIds) : sdk(std::move(sdk)), adUnitIds(std::move(adUnitIds)) {}

void SdkAds::Initialize(AdCallback actionAfterInit) {
    // `life` goes with this object, so a completion that arrives later finds the guard expired and
    // touches no member.
    sdk->Initialize([this, guard = std::weak_ptr<int>(life), actionAfterInit = std::move(actionAfterInit)] {
        if (guard.expired()) return;
        if (interstitial) {
            engine::Debug::LogWarning("[Ads] The advertising SDK reported its initialisation complete a second time; ignored");
            return;
        }
        // Runs while the wrappers are still null, so a full-screen request made inside it is
        // turned away.
        if (actionAfterInit) actionAfterInit();
        interstitial = std::make_unique<SdkInterstitial>(*sdk, adUnitIds.interstitial);
        rewarded = std::make_unique<SdkRewarded>(*sdk, adUnitIds.rewarded);
    });
}

const char* SdkAds::WhyUnservable() const {
    // Both wrappers are created together, so testing one covers the other.
    if (!interstitial) return "the advertising SDK is not initialised yet";
    if (interstitial->IsShowing() || rewarded->IsShowing()) return "a full-screen ad is showing";
    return nullptr;
}

void SdkAds::ShowInterstitial(AdCallback onShown, AdCallback onClosed) {
    if (!EndedUnserved("interstitial", WhyUnservable(), onClosed)) interstitial->ShowInterstitial(std::move(onShown), std::move(onClosed));
}

void SdkAds::ShowRewarded(AdCallback onClosed, AdCallback rewardAction) {
    if (!EndedUnserved("rewarded", WhyUnservable(), onClosed)) rewarded->ShowRewarded(std::move(onClosed), std::move(rewardAction));
}

void SdkAds::ShowBanner(AdCallback, BannerPosition position, const std::string&) {
    // The position counts only when the wrapper is created; later calls keep the first one.
    if (!banner) banner = std::make_unique<SdkBanner>(*sdk, adUnitIds.banner, position);
    banner->ShowBanner();
}

bool SdkAds::HideBanner() { return banner && banner->HideBanner(); }

void SdkAds::DestroyBanner() {
    if (banner) banner->DestroyBanner();
}
