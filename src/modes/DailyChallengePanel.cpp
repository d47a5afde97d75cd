/*
 * Writes the date label on Awake and at each language change. The clock is read anew each time, so
 * a language change after midnight also brings the new day.
 */
#include "modes/DailyChallengePanel.h"

#include "core/EventBus.h"
#include "core/LanguageController.h"
#include "core/ServerTime.h"
#include "engine/Format.h"

void DailyChallengePanel::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    Refresh();
}

void DailyChallengePanel::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void DailyChallengePanel::OnSelect(const engine::Locale&) { Refresh(); }

void DailyChallengePanel::Refresh() {
    const engine::DateTime today = ServerTime::Instance().GetDate();
    if (engine::Text* label = date.Get()) label->text = engine::Format("{0} {1}", LanguageController::Instance().GetLocalizedMonth(today), today.Day());
}
