/*
 * Answers with the fixed date or a new clock reading, and keeps the latest answer.
 */
#include "core/ServerTime.h"

void ServerTime::Init() {
    GetDate();
    MarkAsInitialized();
}

engine::DateTime ServerTime::GetDate() {
    date = isUsingCustomDate ? customDate.dateTime : deviceClock();
    return date;
}
