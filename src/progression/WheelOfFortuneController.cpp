/*
 * Runs two kinds of spin on one wheel, each with its own stored next time. Both go through
 * SpinAndBook, which starts the wheel and books the prize at once; the wheel's start and end
 * callbacks then dim and restore the screen, block and allow closing, and show the reward. The ad
 * spin puts an ad request in front, whose callbacks reach the screen through a handle. The two
 * availability flags are worked out from the record at the start, after a spin and after a timer
 * reset.
 */
#include "progression/WheelOfFortuneController.h"

#include <memory>

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"
#include "core/LanguageController.h"
#include "core/MetricsController.h"
#include "core/ServerTime.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "services/AdsController.h"

namespace {
constexpr double kFreeSpinHours = 12;
constexpr double kAdSpinHours = 1;
constexpr float kSpinningAlpha = 0.88f;

void SetCanClose(bool canClose) {
    EventBusSystem::EventBus::RaiseEvent<ISceneCloseHandler>([canClose](ISceneCloseHandler& h) { h.OnSetIsCanClose(canClose); });
}

::PlayerData& Record() { return DataStorage::Instance().PlayerData; }
}  // namespace

bool WheelOfFortuneController::IsAvailable(const std::optional<SerializableDateTime>& next, engine::DateTime now) {
    // Strictly later: a free spin at 08:00 stores 20:00, and the next is allowed at the first
    // reading after 20:00.
    return !next || next->dateTime < now;
}

void WheelOfFortuneController::Start() {
    RegisterEvents();
    UpdateFreeSpin();
    UpdateAdSpin();
}

void WheelOfFortuneController::RegisterEvents() {
    platform::PrizeWheel* wheel = prizeWheel.Get();
    if (!wheel) return;
    wheel->onSpinStart = [this] { OnWheelStart(); };
    wheel->onSpinEnd = [this](const platform::PrizePiece& piece) { OnWheelEnd(piece); };
}

bool WheelOfFortuneController::Spinning() const {
    platform::PrizeWheel* wheel = prizeWheel.Get();
    // Without a wheel nothing counts as spinning; SpinAndBook then stops for want of a piece.
    return wheel && wheel->IsSpinning();
}

void WheelOfFortuneController::UpdateFreeSpin() {
    isCanFreeSpin = IsAvailable(Record().nextFreeSpinTime, ServerTime::Instance().GetDate());
    SetActive(freeSpinCountdownLabel, !isCanFreeSpin);
    if (engine::Text* label = freeSpinLabel.Get()) label->color = isCanFreeSpin ? colorActive : colorInactive;
    // IsAvailable answers true for an empty time, so an unavailable spin has a stored one and the
    // dereference below finds a value.
    if (!isCanFreeSpin)
        if (CountdownTimer* timer = countdownTimer.Get()) timer->Init(*Record().nextFreeSpinTime);
}

void WheelOfFortuneController::UpdateAdSpin() {
    isCanAdSpin = IsAvailable(Record().nextAdSpinTime, ServerTime::Instance().GetDate());
    if (!isCanAdSpin)
        if (CountdownTimer* timer = countdownAdTimer.Get()) timer->Init(*Record().nextAdSpinTime);
}

void WheelOfFortuneController::SpinAndBook(std::optional<SerializableDateTime>& next, double hours, const std::string& metric) {
    platform::PrizeWheel* wheel = prizeWheel.Get();
    const platform::PrizePiece* piece = wheel ? wheel->Spin() : nullptr;
    // No wheel, or no piece from it: no metric is sent, the waiting time does not start and
    // nothing is saved.
    if (!piece) return;
    MetricsController::Instance().Send(metric);
    // The reference leads into the save record, so this sets the very field that SaveData writes.
    // Hours become seconds here: 12 * 3600 = 43200 for a free spin.
    next = SerializableDateTime(ServerTime::Instance().GetDate().AddSeconds(hours * 3600));
    // Added while the wheel still turns; the currency event waits for OnWheelEnd, so listeners are
    // told once it has stopped.
    Record().currency[Currency::Hints] += piece->amount;
    DataStorage::Instance().SaveData();
}

void WheelOfFortuneController::FreeSpin() {
    if (!isCanFreeSpin || Spinning()) return;
    SpinAndBook(Record().nextFreeSpinTime, kFreeSpinHours, metricFree);
    UpdateFreeSpin();
}

void WheelOfFortuneController::TryAdSpin() {
    if (Spinning()) return;
    // Checked again at the press, as the hour may have run out since the last update.
    UpdateAdSpin();
    if (!isCanAdSpin) {
        SetActive(adSpinPanel, true);
        return;
    }
    // Closing is blocked from the request on, before any wheel turns; AdSpinFailed or OnWheelEnd
    // allows it again.
    SetCanClose(false);
    // One spin per ad, and nothing of a screen that is gone is touched.
    auto rewarded = std::make_shared<bool>(false);
    engine::Handle<WheelOfFortuneController> self(this);
    AdsController::Instance().ShowRewarded(
        [self] {
            if (WheelOfFortuneController* screen = self.Get()) screen->AdSpinFailed();
        },
        [self, rewarded] {
            if (*rewarded) return;
            *rewarded = true;
            if (WheelOfFortuneController* screen = self.Get()) screen->AdSpin();
        });
}

void WheelOfFortuneController::AdSpin() {
    if (Spinning()) return;
    SpinAndBook(Record().nextAdSpinTime, kAdSpinHours, metricAd);
    // The next time has just moved, so this clears the flag and starts the countdown.
    UpdateAdSpin();
}

void WheelOfFortuneController::AdSpinFailed() {
    // A spin the ad paid for is still turning: its end allows closing.
    if (!Spinning()) SetCanClose(true);
}

void WheelOfFortuneController::OnWheelStart() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = false;
        group->alpha = kSpinningAlpha;
    }
    // Needed for free spins too, which have not passed through the block in TryAdSpin.
    SetCanClose(false);
}

void WheelOfFortuneController::OnWheelEnd(const platform::PrizePiece& piece) {
    engine::Debug::Log(engine::Format("[Wheel of Fortune] Added: {0} {1}", piece.amount, piece.label));
    // Undoes OnWheelStart, whose dimming and input lock would otherwise stay on.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = true;
        group->alpha = 1;
    }
    SetCanClose(true);
    // The balance and the save were already updated in SpinAndBook; this only tells listeners to
    // read them, and the text below repeats the amount without paying it again.
    EventBusSystem::EventBus::RaiseEvent<ICurrencyHandler>([](ICurrencyHandler& h) { h.OnUpdate(); });
    if (engine::Text* label = rewardLabel.Get())
        label->text = engine::Format("+{0} {1}", piece.amount, engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, "Hints"));
    SetActive(rewardPanel, true);
}

void WheelOfFortuneController::OnFreeSpinTimerReset() {
    Record().nextFreeSpinTime = SerializableDateTime();
    UpdateFreeSpin();
}

void WheelOfFortuneController::OnAdSpinTimerReset() {
    Record().nextAdSpinTime = SerializableDateTime();
    UpdateAdSpin();
}
