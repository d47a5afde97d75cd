/*
 * Requests an interstitial only once the cooldown since the last opening has passed. The time is
 * recorded when an ad opens, so a request that shows none does not restart the wait.
 */
#include "services/TimerAds.h"

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/AdsController.h"

namespace {
// With the default cooldown of 60, -60 + 60 makes the first ad due at time 0.
constexpr float kLaunchValue = -60;
}  // namespace

float TimerAds::lastTimeShownAd = kLaunchValue;

namespace {
// Each test starts as a fresh run does.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { TimerAds::lastTimeShownAd = kLaunchValue; });
    return true;
}();
}  // namespace

void TimerAds::TryShowAd() {
    double now = engine::Time::time();
    double due = static_cast<double>(lastTimeShownAd) + cooldown;
    engine::Debug::Log(engine::Format("[Timer Ads] Trying to show ad. Current time: {0}. Waiting for: {1}", now, due));
    if (now < due) return;
    AdsController::Instance().ShowInterstitial(
        [] {
            lastTimeShownAd = static_cast<float>(engine::Time::time());
            engine::Debug::Log(engine::Format("[Timer Ads] New timer time: {0}", lastTimeShownAd));
        },
        nullptr);
}
