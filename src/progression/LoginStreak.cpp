#include "progression/LoginStreak.h"

#include <climits>

#include "engine/Log.h"

void LoginStreak::Count(PlayerData& data, engine::DateTime now) {
    const engine::DateTime today = now.Date();
    if (!data.lastLoginDate) {
        data.lastLoginDate = today;
        return;
    }
    const engine::DateTime last = data.lastLoginDate->AsWritten().Date();
    const int days = engine::DateTime::CalendarDaysBetween(last, today);
    if (days != 0) {
        engine::Debug::Log(engine::Format("[Achievements] {0} - {1} = {2}", today.ToIsoString(), last.ToIsoString(), days));
        int& streak = data.achievementsProgress[AchievementType::DaysInRow].currentValue;
        if (days == 1) {
            engine::Debug::Log("[Achievements] Adding day in a row");
            if (streak < INT_MAX) ++streak;
        } else {
            engine::Debug::Log("[Achievements] Resetting days in a row");
            streak = 1;
        }
    }
    // Also on the same day: the day is then saved in this zone's form, so it still reads as this
    // day once the zone has changed.
    data.lastLoginDate = today;
}
