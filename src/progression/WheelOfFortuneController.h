#pragma once

#include <optional>
#include <string>

#include "core/PlayerData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/PrizeWheel.h"
#include "progression/CountdownTimer.h"

// The wheel-of-fortune screen: a free spin every 12 hours and, apart from it, a spin for a rewarded
// ad every hour, each paying the hints of the piece won. A spin's piece is booked with its next time
// in one save when the spin starts, so leaving mid-spin neither loses the prize nor gives another
// spin; closing stays blocked until the spin ends.
class WheelOfFortuneController : public engine::Component {
public:
    engine::Handle<platform::PrizeWheel> prizeWheel;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> freeSpinLabel;
    engine::Color colorActive;
    engine::Color colorInactive;
    engine::Handle<engine::GameObject> freeSpinCountdownLabel;
    engine::Handle<CountdownTimer> countdownTimer;
    engine::Handle<CountdownTimer> countdownAdTimer;
    engine::Handle<engine::GameObject> adSpinPanel;
    engine::Handle<engine::GameObject> rewardPanel;
    engine::Handle<engine::Text> rewardLabel;
    std::string metricFree;
    std::string metricAd;

    bool isCanFreeSpin = false;
    bool isCanAdSpin = false;

    void FreeSpin();
    void TryAdSpin();
    void OnFreeSpinTimerReset();
    void OnAdSpinTimerReset();
    void UpdateFreeSpin();
    void UpdateAdSpin();
    void RegisterEvents();
    void AdSpin();
    void AdSpinFailed();
    void OnWheelStart();
    void OnWheelEnd(const platform::PrizePiece& piece);

    // A spin of a kind is allowed once its stored time has passed; never spun counts as passed.
    static bool IsAvailable(const std::optional<SerializableDateTime>& next, engine::DateTime now);

protected:
    void Start() override;

private:
    bool Spinning() const;
    // Spins and books the piece's hints with the next time of that kind, in one save.
    void SpinAndBook(std::optional<SerializableDateTime>& next, double hours, const std::string& metric);
};
