#pragma once

#include <memory>
#include <string>

#include "platform/AdsSdk.h"
#include "services/IAds.h"

// A standard banner at the position it was made with.
class SdkBanner {
public:
    SdkBanner(platform::IAdsSdk& sdk, std::string adUnitId, BannerPosition bannerPosition);

    // Shows the banner view, creating and loading it when there is none.
    void ShowBanner();
    // False when there is no banner view.
    bool HideBanner();
    void DestroyBanner();

private:
    void CreateBannerView();

    platform::IAdsSdk& sdk;
    std::string _adUnitId;
    std::unique_ptr<platform::IBannerView> _bannerView;
    BannerPosition bannerPosition;
};
