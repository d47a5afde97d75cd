#include "scenes/PlatformClients.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/DesktopGameServices.h"

namespace scenes {

AdsController::Config AdsConfig(const engine::Settings& settings) {
    AdsController::Config config;
    config.isCanShowAds = settings.GetBool("AdsController.isCanShowAds");
    config.adUnitIds = {settings.GetString("AdsController.interstitialAdUnitId"), settings.GetString("AdsController.rewardedAdUnitId"),
                        settings.GetString("AdsController.bannerAdUnitId")};
    config.initializationTimeoutSeconds = settings.GetFloat("AdsController.initializationTimeoutSeconds");
    return config;
}

std::unique_ptr<platform::IAdsSdk> MakeAdsSdk(const engine::Settings& settings) {
    platform::DesktopAdsConfig config;
    config.initializationSeconds = settings.GetFloat("DesktopAdsSdk.initializationSeconds");
    config.loadSeconds = settings.GetFloat("DesktopAdsSdk.loadSeconds");
    config.interstitialSeconds = settings.GetFloat("DesktopAdsSdk.interstitialSeconds");
    config.rewardedSeconds = settings.GetFloat("DesktopAdsSdk.rewardedSeconds");
    config.failInterstitialLoads = settings.GetBool("DesktopAdsSdk.failInterstitialLoads");
    config.failRewardedLoads = settings.GetBool("DesktopAdsSdk.failRewardedLoads");
    config.failBannerLoads = settings.GetBool("DesktopAdsSdk.failBannerLoads");
    config.failInterstitialOpen = settings.GetBool("DesktopAdsSdk.failInterstitialOpen");
    config.failRewardedOpen = settings.GetBool("DesktopAdsSdk.failRewardedOpen");
    return std::make_unique<platform::DesktopAdsSdk>(config);
}

LeaderboardIds GameServicesLeaderboardIds(const engine::Settings& settings) {
    return {settings.GetString("LeaderboardController.endlessLeaderboardId"), settings.GetString("LeaderboardController.quizLeaderboardId")};
}

std::unique_ptr<platform::IGameServices> MakeGameServices(const engine::Settings& settings) {
    using SignIn = platform::DesktopGameServicesConfig::SignIn;
    platform::DesktopGameServicesConfig config;
    std::string result = settings.GetString("DesktopGameServices.signInResult");
    if (result == "failure") {
        config.signInResult = SignIn::Failure;
    } else if (result == "none") {
        config.signInResult = SignIn::None;
    } else if (result != "success") {
        engine::Debug::LogError("[Settings] DesktopGameServices.signInResult \"" + result +
                                "\" is none of \"success\", \"failure\", \"none\"; the sign-in fails");
        config.signInResult = SignIn::Failure;
    }
    config.answerSeconds = settings.GetFloat("DesktopGameServices.answerSeconds");
    config.failReports = settings.GetBool("DesktopGameServices.failReports");
    config.file = std::filesystem::path(engine::Application::persistentDataPath()) / "game-services.json";
    return std::make_unique<platform::DesktopGameServices>(std::move(config));
}

}  // namespace scenes
