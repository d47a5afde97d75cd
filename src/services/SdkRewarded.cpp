/*
 * Adds the rewarded ad's log texts and the delivery of the reward to the shared cycle. The reward
 * arrives through the callback given to Show, apart from the ad's open and close events.
 */
#include "services/SdkRewarded.h"

#include "engine/Format.h"
#include "engine/Log.h"

namespace {
// Filled by position, in the field order of FullScreenAdTexts.
constexpr FullScreenAdTexts kTexts{
    "Loading the rewarded ad.",
    "Rewarded ad failed to load an ad with error : ",
    "Rewarded ad loaded with response : ",
    "Rewarded ad full screen content opened.",
    "Rewarded ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : ",
    "Rewarded ad paid {0} {1}.",
    "Rewarded ad recorded an impression.",
    "Rewarded ad was clicked.",
};
}  // namespace

SdkRewarded::SdkRewarded(platform::IAdsSdk& sdk, std::string adUnitId) : SdkFullScreenAd(sdk, std::move(adUnitId), kTexts) {}

void SdkRewarded::ShowRewarded(AdCallback onClosed, AdCallback onRewarded) {
    if (!IsReady()) {
        EndUnserved(onClosed);
        return;
    }
    platform::IRewardedAd& ad = Present(nullptr, std::move(onClosed), std::move(onRewarded));
    // The reward may come after the close: the callback keeps its own request.
    ad.Show([request = ShowingRequest(), guard = Life()](const platform::AdReward& reward) {
        engine::Debug::Log(engine::Format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount));
        // A repeated reward finds the slot empty and is only logged, as is one that arrives after
        // the wrapper is gone.
        if (!guard.expired()) CallOnce(request->onRewardedAction);
    });
}
