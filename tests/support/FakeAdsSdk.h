#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AdsSdk.h"

// A scripted advertising SDK: nothing happens until the test says so. Initialisation completes,
// loads answer and shown ads raise their events only when asked.
class FakeAdsSdk final : public platform::IAdsSdk {
public:
    enum class Kind { Interstitial, Rewarded };

    // One ad put on the screen, with the events its ad had then: raising them after the ad was
    // destroyed is an SDK delivering late.
    struct Shown {
        Kind kind;
        platform::FullScreenAdEvents events;
        std::function<void(const platform::AdReward&)> onReward;

        void Open() const { Call(events.onAdFullScreenContentOpened); }
        void Close() const { Call(events.onAdFullScreenContentClosed); }
        void FailToOpen() const {
            if (events.onAdFullScreenContentFailed) events.onAdFullScreenContentFailed("scripted failure");
        }
        void Reward() const {
            if (onReward) onReward({"coins", 20});
        }
        void Paid() const {
            if (events.onAdPaid) events.onAdPaid({1500, "EUR"});
        }

    private:
        static void Call(const std::function<void()>& f) {
            if (f) f();
        }
    };

    // What loaded ads answer when asked whether they can be shown.
    bool canShow = true;
    int initializeCalls = 0;
    std::vector<std::string> loadedUnitIds;
    std::vector<Shown> shown;

    void Initialize(std::function<void()> onInitializationComplete) override {
        ++initializeCalls;
        completion = std::move(onInitializationComplete);
    }
    // Calls the completion callback, as often as asked.
    void CompleteInitialization() const {
        if (completion) completion();
    }

    void LoadInterstitial(const std::string& adUnitId, Loaded<platform::IInterstitialAd> onLoaded) override {
        loadedUnitIds.push_back(adUnitId);
        interstitialLoads.push_back(std::move(onLoaded));
    }
    void LoadRewarded(const std::string& adUnitId, Loaded<platform::IRewardedAd> onLoaded) override {
        loadedUnitIds.push_back(adUnitId);
        rewardedLoads.push_back(std::move(onLoaded));
    }
    std::unique_ptr<platform::IBannerView> CreateBannerView(const std::string&, platform::AdSize, int, int) override {
        return nullptr;
    }

    size_t PendingLoads(Kind kind) const { return kind == Kind::Interstitial ? interstitialLoads.size() : rewardedLoads.size(); }
    // Answers the oldest load of that kind with an ad, or with an error.
    void CompleteLoad(Kind kind, bool success) {
        if (kind == Kind::Interstitial)
            Answer<Interstitial>(interstitialLoads, success);
        else
            Answer<Rewarded>(rewardedLoads, success);
    }

private:
    class Interstitial final : public platform::IInterstitialAd {
    public:
        explicit Interstitial(FakeAdsSdk& sdk) : sdk(sdk) {}
        bool CanShowAd() const override { return sdk.canShow && !used; }
        std::string GetResponseInfo() const override { return "fake interstitial"; }
        void Show() override {
            used = true;
            sdk.shown.push_back({Kind::Interstitial, events, nullptr});
        }

    private:
        FakeAdsSdk& sdk;
        bool used = false;
    };
    class Rewarded final : public platform::IRewardedAd {
    public:
        explicit Rewarded(FakeAdsSdk& sdk) : sdk(sdk) {}
        bool CanShowAd() const override { return sdk.canShow && !used; }
        std::string GetResponseInfo() const override { return "fake rewarded"; }
        void Show(std::function<void(const platform::AdReward&)> onUserEarnedReward) override {
            used = true;
            sdk.shown.push_back({Kind::Rewarded, events, std::move(onUserEarnedReward)});
        }

    private:
        FakeAdsSdk& sdk;
        bool used = false;
    };

    template <class Ad, class Interface>
    void Answer(std::vector<Loaded<Interface>>& loads, bool success) {
        if (loads.empty()) return;
        Loaded<Interface> onLoaded = std::move(loads.front());
        loads.erase(loads.begin());
        if (success)
            onLoaded(std::make_unique<Ad>(*this), "");
        else
            onLoaded(nullptr, "no fill");
    }

    std::function<void()> completion;
    std::vector<Loaded<platform::IInterstitialAd>> interstitialLoads;
    std::vector<Loaded<platform::IRewardedAd>> rewardedLoads;
};
