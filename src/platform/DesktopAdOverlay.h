#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace platform {

// The desktop stand-in's full-screen ad: the keep-alive object "Advertisement" over every scene with
// its kind, a `Countdown` label and a `Close` button. Nothing under it gets the pointer or the back
// key while it shows; the back key closes it when `Close` would.
class DesktopAdOverlay : public engine::Component, public engine::IBackKeyHandler {
public:
    enum class Kind { Interstitial, Rewarded };
    struct Setup {
        Kind kind = Kind::Interstitial;
        // An interstitial can be closed once it has run out; a rewarded ad earns its reward then.
        double countdownSeconds = 0;
        std::function<void()> onClicked;
        std::function<void()> onCountdownEnded;
        std::function<void()> onClosed;
    };

    static DesktopAdOverlay& Show(Setup setup);

    bool CanClose() const;
    // Takes the ad off the screen and tells its owner.
    void Close();
    // Takes it off the screen without a word, for an ad destroyed while it shows.
    void Dismiss();
    void OnBackKey() override;

protected:
    void Update() override;

private:
    void Refresh();

    Setup setup;
    double shownAt = 0;
    bool countdownEnded = false;
    engine::Handle<engine::Text> countdown;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Text> closeLabel;
};

}  // namespace platform
