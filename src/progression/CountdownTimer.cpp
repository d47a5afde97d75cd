/*
 * Counts down to a date-time and writes the rest into a label. Init works out the remaining
 * seconds from the server time, Update takes them off as game time passes, and OnEnable runs Init
 * again with the stored target.
 */
#include "progression/CountdownTimer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "core/ServerTime.h"
#include "engine/Time.h"

namespace {
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}  // namespace

void CountdownTimer::Init(engine::DateTime secondDate) {
    waitingUntil = secondDate;
    timeUntil = SecondsUntil(ServerTime::Instance().GetDate(), secondDate);
    isCounting = timeUntil > 0;
    Write();
}

std::string CountdownTimer::SecondsToTimer(int secs) { return TwoDigits(secs % 3600 / 60) + ":" + TwoDigits(secs % 60); }

std::string CountdownTimer::SecondsToTimerHours(int secs) {
    return TwoDigits(secs / 3600) + ":" + TwoDigits(secs % 3600 / 60) + ":" + TwoDigits(secs % 60);
}

int CountdownTimer::SecondsUntil(engine::DateTime now, engine::DateTime target) {
    // The division and clamp are done in 64 bits, so the value already fits when it is cast to
    // int.
    int64_t seconds = (target.Ticks() - now.Ticks()) / engine::DateTime::TicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, INT_MAX));
}

void CountdownTimer::OnEnable() { Init(waitingUntil); }

void CountdownTimer::Update() {
    if (!isCounting) return;
    currentTime += engine::Time::deltaTime();
    if (currentTime < 1) return;
    // Keeps the fraction: 1.02 leaves 0.02 for the next second. A frame of 2.5 takes off one
    // second, and the following frame takes the next.
    currentTime -= 1;
    timeUntil -= 1;
    Write();
    if (timeUntil <= 0) {
        // Cleared before the end actions run, so an action that calls Init can start a new count.
        isCounting = false;
        onTimeEnd.Invoke();
    }
}

void CountdownTimer::Write() {
    if (engine::Text* label = timerText.Get()) label->text = isShowHours ? SecondsToTimerHours(timeUntil) : SecondsToTimer(timeUntil);
}
