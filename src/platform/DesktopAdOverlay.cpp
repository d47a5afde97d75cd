/*
 * Draws a full-screen ad with a countdown and reports what happens to it through the callbacks of
 * its setup. Show builds the objects and starts the clock; after that each Update goes through
 * Refresh, which derives the time left, ends the countdown and updates button and label. The
 * button and the back key both lead to Close, which takes the ad down before it tells the owner.
 */
#include "platform/DesktopAdOverlay.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/LocalizedText.h"
#include "platform/OverlayKit.h"

namespace platform {

DesktopAdOverlay& DesktopAdOverlay::Show(Setup setup) {
    using namespace overlay;
    // Set inside the builder and dereferenced after it, so Root has to run the builder before it
    // returns.
    DesktopAdOverlay* shown = nullptr;
    bool rewarded = setup.kind == Kind::Rewarded;
    engine::GameObject& root = Root("Advertisement", kFullScreenSortingOrder, [&](engine::GameObject& object) {
        Paint(Fill(object, "Backdrop"), "#0B0F19", 0, true);
        engine::GameObject& card = Box(object, "Ad", {900, 1240}, {0, 90});
        Paint(card, "#1B2233", 24, true);
        auto& body = card.AddComponent<engine::Button>();
        body.pressScale = 1;
        KeyLabel(Box(card, "Title", {820, 110}, {0, 460}), "Advertisement", 72, "#FFFFFF", true);
        KeyLabel(Box(card, "Kind", {820, 70}, {0, 370}), rewarded ? "AdRewarded" : "AdInterstitial", 44, "#9CA3AF");
        // Where a phone would play the advertiser's video.
        engine::GameObject& video = Box(card, "Video", {720, 405}, {0, 60});
        Paint(video, "#2A3350", 24, false);
        Paint(Box(video, "Play", {160, 160}), "#FFFFFF", 0, false).sprite = "play";
        engine::Text& count = Label(Box(card, "Countdown", {820, 90}, {0, -300}), "", 56, "#F5B400", true);
        engine::Button& close = PillButton(object, "Close", rewarded ? "AdSkip" : "Close", {600, 132}, {0, -700}, {});
        close.disabledColor = {1, 1, 1, 0.35f};

        auto& component = object.AddComponent<DesktopAdOverlay>();
        component.countdown = &count;
        component.closeButton = &close;
        component.closeLabel = close.gameObject().FindChild("Label")->GetComponent<engine::Text>();
        shown = &component;
        // Reads the setup at click time, because it is moved into the component only after the
        // objects are built.
        body.onClick.Add([&component] {
            if (component.setup.onClicked) component.setup.onClicked();
        });
        close.onClick.Add([&component] { component.Close(); });
    });
    shown->setup = std::move(setup);
    // Must be set before the first Refresh: measured from 0, the countdown could be over at once.
    shown->shownAt = engine::Time::realtimeSinceStartup();
    engine::EventSystem::SetModal(root);
    shown->Refresh();
    return *shown;
}

// A rewarded ad can be left at any time, at the cost of its reward; an interstitial holds the
// player until the countdown ends.
bool DesktopAdOverlay::CanClose() const { return setup.kind == Kind::Rewarded || countdownEnded; }

void DesktopAdOverlay::Close() {
    // Dismiss deactivates the object, so a second Close stops here and the owner is told once.
    if (!CanClose() || !gameObject().activeSelf()) return;
    // Copied first, since Dismiss gives up the component that holds the setup.
    std::function<void()> onClosed = setup.onClosed;
    Dismiss();
    if (onClosed) onClosed();
}

void DesktopAdOverlay::Dismiss() {
    if (gameObject().isDestroying()) return;
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
}

void DesktopAdOverlay::OnBackKey() { Close(); }

void DesktopAdOverlay::Update() { Refresh(); }

void DesktopAdOverlay::Refresh() {
    // With a 5 second countdown shown at 12.0, a refresh at 13.4 leaves 3.6, which the label
    // rounds up to 4.
    double left = setup.countdownSeconds - (engine::Time::realtimeSinceStartup() - shownAt);
    bool rewarded = setup.kind == Kind::Rewarded;
    // The small tolerance absorbs rounding in the subtraction. The flag is set before the
    // callback, so the countdown ends only once.
    if (!countdownEnded && left <= 1e-9) {
        countdownEnded = true;
        if (rewarded) {
            // The reward is earned: the button no longer skips it.
            if (auto* label = closeLabel.Get()) {
                label->gameObject().GetComponent<engine::LocalizedText>()->text.key = "Close";
                label->gameObject().GetComponent<engine::LocalizedText>()->RefreshString();
            }
        }
        if (setup.onCountdownEnded) setup.onCountdownEnded();
    }
    if (auto* button = closeButton.Get()) button->SetInteractable(CanClose());
    if (auto* label = countdown.Get()) {
        // The clamp keeps a late frame from giving a negative count.
        std::string seconds = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0))));
        if (!countdownEnded)
            label->text = overlay::KeyText(rewarded ? "AdRewardIn" : "AdCloseIn", seconds);
        else
            label->text = rewarded ? overlay::KeyText("AdRewardEarned") : "";
    }
}

}  // namespace platform
