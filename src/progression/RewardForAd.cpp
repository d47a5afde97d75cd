/*
 * Turns a press into an ad request and the ad's reward into a saved balance. A press checks the
 * stored time, swaps the timer panel for the loader and blocks closing of the scene; the ad's
 * callbacks later undo that and pay. Payment ends in Book, which needs nothing from the button, so
 * it also works when the button is gone by then.
 */
#include "progression/RewardForAd.h"

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"
#include "core/MetricsController.h"
#include "core/ServerTime.h"
#include "services/AdsController.h"

namespace {
constexpr double kHour = 3600;

void SetCanClose(bool canClose) {
    EventBusSystem::EventBus::RaiseEvent<ISceneCloseHandler>([canClose](ISceneCloseHandler& h) { h.OnSetIsCanClose(canClose); });
}

}  // namespace

void RewardForAd::Start() { UpdateInfo(); }

bool RewardForAd::Available() const {
    // The comparison is strict: a reward booked at 12:00:00 stores 13:00:00, and the button opens
    // at the first clock reading after that instant.
    return DataStorage::Instance().PlayerData.currencyAdRewardTimer[currency].dateTime < ServerTime::Instance().GetDate();
}

void RewardForAd::UpdateInfo() {
    isCanWatch = Available();
    SetActive(timerLabel, !isCanWatch);
    if (!isCanWatch)
        if (CountdownTimer* countdown = timer.Get()) countdown->Init(DataStorage::Instance().PlayerData.currencyAdRewardTimer[currency]);
}

void RewardForAd::WatchAd() {
    // Read afresh, since isCanWatch may date from before the hour ran out.
    UpdateInfo();
    if (!isCanWatch) return;
    isCanWatch = false;
    SetActive(timerPanel, false);
    SetActive(loaderPanel, true);
    SetCanClose(false);

    // One payment and one close per request, whatever the ads module delivers, and nothing of a
    // button that is gone is touched.
    struct Request {
        bool closed = false;
        bool paid = false;
    };
    // Shared by both callbacks, so the flags outlive this call. Closing and paying have a flag
    // each and may therefore arrive in either order.
    auto request = std::make_shared<Request>();
    engine::Handle<RewardForAd> self(this);
    // Copied now, because the button's own fields cannot be read once it is destroyed.
    Currency paidIn = currency;
    int value = rewardValue;
    std::string metric = metricID;
    AdsController::Instance().ShowRewarded(
        [request, self] {
            if (request->closed) return;
            request->closed = true;
            if (RewardForAd* button = self.Get()) button->OnClose();
        },
        [request, self, paidIn, value, metric] {
            if (request->paid) return;
            request->paid = true;
            if (RewardForAd* button = self.Get())
                button->GetReward();
            else
                Book(paidIn, value, metric);
        });
}

void RewardForAd::OnClose() {
    SetActive(timerPanel, true);
    SetActive(loaderPanel, false);
    SetCanClose(true);
}

void RewardForAd::Book(Currency currency, int value, const std::string& metricID) {
    DataStorage& storage = DataStorage::Instance();
    // The hour runs from the payment, not from the press. The new time and the balance are both
    // set before the single save, so they are written together.
    storage.PlayerData.currencyAdRewardTimer[currency] = ServerTime::Instance().GetDate().AddSeconds(kHour);
    storage.PlayerData.currency[currency] += value;
    storage.SaveData();
    MetricsController::Instance().Send(metricID);
}

void RewardForAd::GetReward() {
    // Booked before the event, so that listeners reading the balance find the new amount;
    // UpdateInfo then finds the new time and starts its countdown.
    Book(currency, rewardValue, metricID);
    SetCanClose(true);
    EventBusSystem::EventBus::RaiseEvent<ICurrencyHandler>([](ICurrencyHandler& h) { h.OnUpdate(); });
    UpdateInfo();
}

void RewardForAd::ResetTimer() {
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.currencyAdRewardTimer[currency] = SerializableDateTime();
    storage.SaveData();
}

void RewardForAd::OnTimerEnd() {
    // Replaces a wait that is still pending, so that one refresh at most is left running.
    if (waitingRefresh) StopCoroutine(waitingRefresh);
    waitingRefresh = StartCoroutine(RefreshWhenAvailable());
}

engine::Task RewardForAd::RefreshWhenAvailable() {
    if (!Available()) co_await engine::WaitUntil{[this] { return Available(); }};
    UpdateInfo();
}
