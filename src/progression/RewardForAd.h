#pragma once

#include <memory>
#include <string>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "progression/CountdownTimer.h"

// A button that pays a fixed amount of one currency for a rewarded ad, at most once an hour per
// currency; while the hour runs it shows a countdown. The hour is kept in the save record.
class RewardForAd : public engine::Component {
public:
    Currency currency = Currency::Coins;
    int rewardValue = 0;
    engine::Handle<engine::GameObject> timerPanel;
    engine::Handle<engine::GameObject> loaderPanel;
    engine::Handle<engine::GameObject> timerLabel;
    engine::Handle<CountdownTimer> timer;
    std::string metricID;

    bool isCanWatch = false;

    void UpdateInfo();
    void WatchAd();
    void OnClose();
    // Books the reward and shows the button's new countdown.
    void GetReward();
    void ResetTimer();
    // The countdown's end action: refreshes the button once the stored time has really passed
    // (the countdown drops the fraction of a second).
    void OnTimerEnd();

    // Books a reward of `value` in `currency`: the next time an hour from now, the balance, the save
    // and the analytics event. The button need not be there any more.
    static void Book(Currency currency, int value, const std::string& metricID);

protected:
    void Start() override;

private:
    engine::Task RefreshWhenAvailable();
    bool Available() const;

    engine::TaskHandle waitingRefresh;
};
