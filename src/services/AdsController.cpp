/*
 * Puts a gate in front of the ad plugin: a request either passes to it or ends at once with a
 * logged reason. Init must come first, as it creates the plugin, and start-up is reported by
 * whichever comes first, the SDK's callback or the time-out.
 */
#include "services/AdsController.h"

#include "engine/Format.h"
#include "engine/Log.h"

AdsController::AdsController(Config config, std::unique_ptr<platform::IAdsSdk> sdk)
    : isCanShowAds(config.isCanShowAds),
      sdk(std::move(sdk)),
      adUnitIds(std::move(config.adUnitIds)),
      initializationTimeoutSeconds(config.initializationTimeoutSeconds) {}

void AdsController::Init() {
    // Hands the SDK over to the plugin, so Init can run only once. The ads switch is not consulted
    // here: the SDK initialises even with ads off.
    currentAdsPlugin = std::make_unique<SdkAds>(std::move(sdk), adUnitIds);
    // The SDK may answer after this module is gone; the handle then yields null and the answer is
    // dropped.
    engine::Handle<AdsController> self(this);
    currentAdsPlugin->Initialize([self] {
        if (AdsController* module = self.Get()) module->ReportStarted();
    });
    StartCoroutine(WaitForSdk());
}

engine::Task AdsController::WaitForSdk() {
    co_await engine::WaitForSecondsRealtime{initializationTimeoutSeconds};
    if (started) co_return;
    engine::Debug::LogWarning(engine::Format(
        "[Ads] The advertising SDK has not finished initialising after {0} s: start-up goes on, and ads wait for it",
        initializationTimeoutSeconds));
    ReportStarted();
}

void AdsController::ReportStarted() {
    // Both paths end here: with a time-out of 10 s and an SDK ready after 14 s, the second call
    // returns without marking the module again.
    if (started) return;
    started = true;
    MarkAsInitialized();
}

const char* AdsController::WhyUnservable() const {
    if (!currentAdsPlugin) return "there is no ad plugin";
    if (!isCanShowAds) return "ads are switched off";
    return nullptr;
}

void AdsController::ShowInterstitial(AdCallback onShown, AdCallback onClosed) {
    // The plugin is dereferenced only when WhyUnservable found one, and the callbacks are moved
    // only after that check has finished with onClosed.
    if (!EndedUnserved("interstitial", WhyUnservable(), onClosed)) currentAdsPlugin->ShowInterstitial(std::move(onShown), std::move(onClosed));
}

void AdsController::ShowRewarded(AdCallback onClose, AdCallback onReward) {
    if (!EndedUnserved("rewarded", WhyUnservable(), onClose)) currentAdsPlugin->ShowRewarded(std::move(onClose), std::move(onReward));
}

void AdsController::ShowBanner(AdCallback onShow, BannerPosition position, const std::string& placementName) {
    if (!EndedUnserved("banner", WhyUnservable(), nullptr)) currentAdsPlugin->ShowBanner(std::move(onShow), position, placementName);
}

void AdsController::HideBanner() {
    if (!currentAdsPlugin || !currentAdsPlugin->HideBanner()) engine::Debug::LogWarning("There are no active banners");
}

void AdsController::DestroyBanner() {
    if (currentAdsPlugin) currentAdsPlugin->DestroyBanner();
}
