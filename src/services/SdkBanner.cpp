/*
 * Keeps at most one banner view, created on demand. The first ShowBanner creates and loads it,
 * later calls only make it visible again, and after DestroyBanner the next call starts over. The
 * view's events are logged and change no state.
 */
#include "services/SdkBanner.h"

#include "engine/Format.h"
#include "engine/Log.h"

SdkBanner::SdkBanner(platform::IAdsSdk& sdk, std::string adUnitId, BannerPosition bannerPosition)
    : sdk(sdk), _adUnitId(std::move(adUnitId)), bannerPosition(bannerPosition) {}

void SdkBanner::ShowBanner() {
    if (_bannerView) {
        _bannerView->Show();
        return;
    }
    // The event handlers are attached in here, before LoadAd, so even a result raised during the
    // load call is logged.
    CreateBannerView();
    engine::Debug::Log("Loading banner ad.");
    _bannerView->LoadAd();
}

bool SdkBanner::HideBanner() {
    if (!_bannerView) return false;
    // The view and its ad are kept, so ShowBanner can bring them back without another load.
    _bannerView->Hide();
    return true;
}

void SdkBanner::DestroyBanner() {
    if (!_bannerView) return;
    engine::Debug::Log("Destroying banner view.");
    _bannerView.reset();
}

void SdkBanner::CreateBannerView() {
    engine::Debug::Log("Creating banner view");
    DestroyBanner();
    _bannerView = sdk.CreateBannerView(_adUnitId, platform::kStandardBanner, bannerPosition.x, bannerPosition.y);
    // The handler below is stored in the view it points to, so the pointer stays valid for as long
    // as the handler exists.
    platform::IBannerView* view = _bannerView.get();
    view->events.onBannerAdLoaded = [view] { engine::Debug::Log("Banner view loaded an ad with response : " + view->GetResponseInfo()); };
    view->events.onBannerAdLoadFailed = [](const std::string& error) {
        engine::Debug::LogError("Banner view failed to load an ad with error : " + error);
    };
    view->events.onAdPaid = [](const platform::AdValue& value) {
        // The amount is printed in micros: 1,500,000 stands for 1.5 units of the currency.
        engine::Debug::Log(engine::Format("Banner view paid {0} {1}.", value.valueMicros, value.currencyCode));
    };
    view->events.onAdImpressionRecorded = [] { engine::Debug::Log("Banner view recorded an impression."); };
    view->events.onAdClicked = [] { engine::Debug::Log("Banner view was clicked."); };
    view->events.onAdFullScreenContentOpened = [] { engine::Debug::Log("Banner view full screen content opened."); };
    view->events.onAdFullScreenContentClosed = [] { engine::Debug::Log("Banner view full screen content closed."); };
}
