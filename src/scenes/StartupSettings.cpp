/*
 * Turns the loaded settings into one StartupSettings value, reading each entry under a key made of
 * a component name and a field name. The values are grouped by the module or desktop client that
 * will receive them. The result is returned only after the last read, so a getter that throws
 * leaves no half-filled settings behind.
 */
#include "scenes/StartupSettings.h"

#include "engine/Settings.h"

namespace scenes {

StartupSettings StartupSettings::Read(const engine::Settings& settings) {
    StartupSettings read;
    read.environment = settings.GetString("InitializeEngineServices.environment");
    // Filled by position: the order here must match the order of the fields in Keys, as swapped
    // strings would still compile.
    read.metricsKeys = {settings.GetString("MetricsController.productAnalyticsEndpoint"),
                        settings.GetString("MetricsController.productAnalyticsApiKey"),
                        settings.GetString("MetricsController.mobileAnalyticsKey")};
    read.isUsingCustomDate = settings.GetBool("ServerTime.isUsingCustomDate");
    // Read even when the custom date is switched off, so the entry must hold a valid date either
    // way.
    read.customDate = settings.GetDateTime("ServerTime.customDate");

    read.ads.isCanShowAds = settings.GetBool("AdsController.isCanShowAds");
    // By position too: interstitial, rewarded, banner.
    read.ads.adUnitIds = {settings.GetString("AdsController.interstitialAdUnitId"), settings.GetString("AdsController.rewardedAdUnitId"),
                          settings.GetString("AdsController.bannerAdUnitId")};
    read.ads.initializationTimeoutSeconds = settings.GetFloat("AdsController.initializationTimeoutSeconds");

    platform::DesktopAdsConfig& sdk = read.adsSdk;
    sdk.initializationSeconds = settings.GetFloat("DesktopAdsSdk.initializationSeconds");
    sdk.loadSeconds = settings.GetFloat("DesktopAdsSdk.loadSeconds");
    sdk.interstitialSeconds = settings.GetFloat("DesktopAdsSdk.interstitialSeconds");
    sdk.rewardedSeconds = settings.GetFloat("DesktopAdsSdk.rewardedSeconds");
    sdk.failInterstitialLoads = settings.GetBool("DesktopAdsSdk.failInterstitialLoads");
    sdk.failRewardedLoads = settings.GetBool("DesktopAdsSdk.failRewardedLoads");
    sdk.failBannerLoads = settings.GetBool("DesktopAdsSdk.failBannerLoads");
    sdk.failInterstitialOpen = settings.GetBool("DesktopAdsSdk.failInterstitialOpen");
    sdk.failRewardedOpen = settings.GetBool("DesktopAdsSdk.failRewardedOpen");

    read.leaderboardIds = {settings.GetString("LeaderboardController.endlessLeaderboardId"),
                           settings.GetString("LeaderboardController.quizLeaderboardId")};

    using SignIn = platform::DesktopGameServicesConfig::SignIn;
    // GetChoice's result is used as an index into this array, so both lists must keep the same
    // order and length. For "failure" the index is 1, which picks SignIn::Failure.
    const SignIn signIns[] = {SignIn::Success, SignIn::Failure, SignIn::None};
    read.gameServices.signInResult = signIns[settings.GetChoice("DesktopGameServices.signInResult", {"success", "failure", "none"})];
    read.gameServices.answerSeconds = settings.GetFloat("DesktopGameServices.answerSeconds");
    read.gameServices.failReports = settings.GetBool("DesktopGameServices.failReports");

    // One endpoint for each form, under "WebForms." followed by the form's name. The cast relies
    // on the forms being numbered from 0 up to kWebFormCount - 1; a form added there needs its
    // entry in the settings as well.
    for (size_t form = 0; form < kWebFormCount; ++form)
        read.webForms[form] = settings.GetString(std::string("WebForms.") + WebFormName(static_cast<WebForm>(form)));
    read.pushAppID = settings.GetString("PushController.pushAppID");
    read.storePageAddress = settings.GetString("AppRating.storePageAddress");
    read.review.requestSeconds = settings.GetFloat("DesktopReview.requestSeconds");
    read.review.failRequests = settings.GetBool("DesktopReview.failRequests");
    return read;
}

}  // namespace scenes
