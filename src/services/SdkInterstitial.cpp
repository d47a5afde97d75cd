/*
 * Adds the interstitial's log texts and its show step to the shared cycle: a request is either
 * ended at once or handed to Present and shown.
 */
#include "services/SdkInterstitial.h"

#include "engine/Log.h"

namespace {
// The texts are matched to the fields of FullScreenAdTexts by position, so their order matters.
constexpr FullScreenAdTexts kTexts{
    "Loading the interstitial ad.",
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ",
    "Interstitial ad full screen content opened.",
    "Interstitial ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
    "Interstitial ad paid {0} {1}.",
    "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.",
};
}  // namespace

SdkInterstitial::SdkInterstitial(platform::IAdsSdk& sdk, std::string adUnitId) : SdkFullScreenAd(sdk, std::move(adUnitId), kTexts) {}

void SdkInterstitial::ShowInterstitial(AdCallback onShown, AdCallback onClosed) {
    if (!IsReady()) {
        engine::Debug::LogError("Interstitial ad is not ready yet.");
        EndUnserved(onClosed);
        return;
    }
    engine::Debug::Log("Showing interstitial ad.");
    // Present stores the callbacks before Show runs, so an opening reported during Show finds
    // them.
    Present(std::move(onShown), std::move(onClosed), nullptr).Show();
}
