#pragma once

#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// A label counting whole seconds down to a date-time, on the game time of the frames it sees, and
// calling its end actions when it reaches zero. It is brought back to the wall clock whenever it is
// enabled.
class CountdownTimer : public engine::Component {
public:
    engine::Handle<engine::Text> timerText;
    bool isShowHours = false;
    engine::Callbacks<> onTimeEnd;

    engine::DateTime waitingUntil = engine::DateTime::MinValue();
    int timeUntil = 0;
    double currentTime = 0;
    bool isCounting = false;

    // A target that is not in the future shows zero, does not count and calls nothing.
    void Init(engine::DateTime secondDate);

    // "mm:ss" with the minutes within the hour (3725 s: "02:05").
    static std::string SecondsToTimer(int secs);
    // "hh:mm:ss" with every whole hour (3725 s: "01:02:05").
    static std::string SecondsToTimerHours(int secs);
    // Whole seconds from `now` to `target`, truncated, never below 0 nor past what an int holds
    // (the minimum date or a far target cannot overflow).
    static int SecondsUntil(engine::DateTime now, engine::DateTime target);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Write();
};
