/*
 * Imitates an ad network with timers and panels drawn over the game. A load waits for the
 * configured delay and then answers with an ad object or an error text. A full-screen ad shows
 * itself through DesktopAdOverlay and turns the overlay's callbacks into its own events, while a
 * banner builds and keeps its own strip. The SDK, the ads and the banners each own a `life` token,
 * which ties pending timers and interface callbacks to their owner.
 */
#include "platform/DesktopAdsSdk.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/MainThreadTimer.h"
#include "platform/OverlayKit.h"

namespace platform {

namespace {

// The canvas's reference area is 1080 units across a phone 360 points wide.
constexpr float kCanvasUnitsPerPoint = 3;

// Calling an empty std::function throws, so a handler the game has not set is skipped here.
template <class Handler, class... Args>
void Raise(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
}

// Wraps an action so that it does nothing once `life` has gone.
std::function<void()> Guarded(const std::shared_ptr<int>& life, std::function<void()> action) {
    // Holds the token weakly: a strong copy would keep it alive after its owner and the check
    // would never fail.
    return [guard = std::weak_ptr<int>(life), action = std::move(action)] {
        if (!guard.expired()) action();
    };
}

std::string ResponseInfo(const std::string& adUnitId) { return "{\"adapter\":\"desktop\",\"adUnitId\":\"" + adUnitId + "\"}"; }

// A full-screen ad of either kind: it shows once, over every scene, and raises its events.
template <class Interface>
class DesktopFullScreenAd : public Interface {
public:
    DesktopFullScreenAd(std::string adUnitId, const DesktopAdsConfig& config) : adUnitId(std::move(adUnitId)), config(config) {}
    ~DesktopFullScreenAd() override {
        // Dismiss rather than Close, so an ad destroyed while it shows raises no closed event. The
        // handle is empty if the ad never opened.
        if (DesktopAdOverlay* shown = overlay.Get()) shown->Dismiss();
    }

    bool CanShowAd() const override { return !shown; }
    std::string GetResponseInfo() const override { return ResponseInfo(adUnitId); }

protected:
    void Present(DesktopAdOverlay::Kind kind, bool failToOpen, double seconds, std::function<void()> onCountdownEnded) {
        // Set on the failing path too: an attempt that fails to open uses up the ad, and CanShowAd
        // is false from then on.
        shown = true;
        if (failToOpen) {
            MainThreadTimer::After(0, life, [this] {
                // `events` comes from a base class that depends on the template parameter, so it
                // is found only through `this->`.
                Raise(this->events.onAdFullScreenContentFailed, std::string("The desktop stand-in is set to fail to open this ad"));
            });
            return;
        }
        DesktopAdOverlay::Setup setup;
        setup.kind = kind;
        setup.countdownSeconds = seconds;
        setup.onClicked = Guarded(life, [this] { Raise(this->events.onAdClicked); });
        setup.onCountdownEnded = Guarded(life, std::move(onCountdownEnded));
        setup.onClosed = Guarded(life, [this] { Raise(this->events.onAdFullScreenContentClosed); });
        overlay = &DesktopAdOverlay::Show(std::move(setup));
        MainThreadTimer::After(0, life, [this] {
            Raise(this->events.onAdFullScreenContentOpened);
            Raise(this->events.onAdImpressionRecorded);
            // A value of 0 lets the game's paid handler run without reporting any revenue.
            Raise(this->events.onAdPaid, AdValue{0, "USD"});
        });
    }

    std::string adUnitId;
    DesktopAdsConfig config;

private:
    bool shown = false;
    engine::Handle<DesktopAdOverlay> overlay;
    // Goes away with the ad, which turns the guarded overlay callbacks into no-ops.
    std::shared_ptr<int> life = std::make_shared<int>();
};

class DesktopInterstitialAd final : public DesktopFullScreenAd<IInterstitialAd> {
public:
    using DesktopFullScreenAd::DesktopFullScreenAd;
    void Show() override {
        Present(DesktopAdOverlay::Kind::Interstitial, config.failInterstitialOpen, config.interstitialSeconds, {});
    }
};

class DesktopRewardedAd final : public DesktopFullScreenAd<IRewardedAd> {
public:
    using DesktopFullScreenAd::DesktopFullScreenAd;
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
        // The reward comes when the countdown ends, while the ad is still open. With the default
        // 10 seconds, a player who skips after 4 gets the closed event and no reward.
        Present(DesktopAdOverlay::Kind::Rewarded, config.failRewardedOpen, config.rewardedSeconds,
                [onUserEarnedReward] { Raise(onUserEarnedReward, AdReward{"Reward", 1}); });
    }
};

// A strip at its place on the screen, over every scene but under full-screen ads.
class DesktopBannerView final : public IBannerView {
public:
    DesktopBannerView(std::string adUnitId, AdSize size, int x, int y, const DesktopAdsConfig& config)
        : adUnitId(std::move(adUnitId)), size(size), x(x), y(y), config(config) {}
    ~DesktopBannerView() override {
        if (engine::GameObject* object = strip.Get()) engine::GameObject::Destroy(object);
    }

    void LoadAd() override {
        // Failures wait for the same delay as successes. The loaded event is raised before
        // Present, so a handler that calls Hide keeps the strip from appearing.
        MainThreadTimer::After(config.loadSeconds, life, [this] {
            if (config.failBannerLoads || adUnitId.empty()) {
                Raise(events.onBannerAdLoadFailed,
                      std::string(adUnitId.empty() ? "No ad unit id is set" : "No fill: the desktop stand-in is set to fail banner loads"));
                return;
            }
            loaded = true;
            Raise(events.onBannerAdLoaded);
            Present();
        });
    }
    void Show() override {
        // Before the load is done this only records the wish, and the load's own Present acts on
        // it.
        visible = true;
        Present();
    }
    void Hide() override {
        visible = false;
        // The strip is kept, only inactive, so a later Show brings back the same object.
        if (engine::GameObject* object = strip.Get()) object->SetActive(false);
    }
    std::string GetResponseInfo() const override { return ResponseInfo(adUnitId); }

private:
    void Present() {
        if (!loaded || !visible) return;
        // An existing strip is only switched on again. The impression and paid events below are
        // therefore raised when the strip is built, not each time it reappears.
        if (engine::GameObject* object = strip.Get()) {
            object->SetActive(true);
            return;
        }
        using namespace overlay;
        strip = &Root("Banner", overlay::kBannerSortingOrder, [this](engine::GameObject& root) {
            // Points become canvas units: the standard 320 by 50 banner is 960 by 150 units.
            engine::GameObject& ad = Box(root, "Strip", {size.width * kCanvasUnitsPerPoint, size.height * kCanvasUnitsPerPoint});
            auto& rect = engine::RectTransform::Of(ad);
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetPivot({0, 1});
            // Anchored and pivoted at the top left corner. The caller's y counts downward and the
            // canvas's upward, hence the minus: (20, 10) points becomes (60, -30) units.
            rect.SetAnchoredPosition({x * kCanvasUnitsPerPoint, -y * kCanvasUnitsPerPoint});
            Paint(ad, "#1B2233", 0, true);
            ad.AddComponent<engine::Button>().onClick.Add(Guarded(life, [this] { Raise(events.onAdClicked); }));
            KeyLabel(Fill(ad, "Label"), "Advertisement", 40, "#FFFFFF", true);
        });
        Raise(events.onAdImpressionRecorded);
        Raise(events.onAdPaid, AdValue{0, "USD"});
    }

    std::string adUnitId;
    AdSize size;
    int x, y;
    DesktopAdsConfig config;
    bool loaded = false;
    // Starts true, so a banner appears once loaded even if Show is never called.
    bool visible = true;
    engine::Handle<engine::GameObject> strip;
    std::shared_ptr<int> life = std::make_shared<int>();
};

// Callers name only Ad; Interface is deduced from `onLoaded`. The empty id is checked first, so
// its message wins over the fail setting.
template <class Ad, class Interface>
void Load(const std::shared_ptr<int>& life, const DesktopAdsConfig& config, const std::string& adUnitId, bool fail,
          const char* kind, IAdsSdk::Loaded<Interface> onLoaded) {
    // Copies the id and the config, since the references may be gone when the timer fires. `kind`
    // is copied only as a pointer, so it has to be a string literal or live as long.
    MainThreadTimer::After(config.loadSeconds, life, [=] {
        if (adUnitId.empty())
            onLoaded(nullptr, "No ad unit id is set");
        else if (fail)
            onLoaded(nullptr, std::string("No fill: the desktop stand-in is set to fail ") + kind + " loads");
        else
            onLoaded(std::make_unique<Ad>(adUnitId, config), "");
    });
}

}  // namespace

void DesktopAdsSdk::Initialize(std::function<void()> onInitializationComplete) {
    // There is nothing to set up, so only the delay is played out; it is tied to the SDK's life.
    MainThreadTimer::After(config.initializationSeconds, life, std::move(onInitializationComplete));
}

void DesktopAdsSdk::LoadInterstitial(const std::string& adUnitId, Loaded<IInterstitialAd> onLoaded) {
    Load<DesktopInterstitialAd>(life, config, adUnitId, config.failInterstitialLoads, "interstitial", std::move(onLoaded));
}

void DesktopAdsSdk::LoadRewarded(const std::string& adUnitId, Loaded<IRewardedAd> onLoaded) {
    Load<DesktopRewardedAd>(life, config, adUnitId, config.failRewardedLoads, "rewarded", std::move(onLoaded));
}

std::unique_ptr<IBannerView> DesktopAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize size, int x, int y) {
    // The banner gets its own copy of the config and its own life token, so it can outlive the SDK
    // and still finish its load.
    return std::make_unique<DesktopBannerView>(adUnitId, size, x, y, config);
}

}  // namespace platform
