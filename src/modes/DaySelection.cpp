/*
 * Sets up one day cell and passes its tap on through the event bus. Select raises the day's index,
 * and each subscribed cell compares it with its own in OnSelectDay, so choosing one day also
 * clears the mark on the others.
 */
#include "modes/DaySelection.h"

#include "core/EventBus.h"
#include "engine/GameObject.h"

void DaySelection::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void DaySelection::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void DaySelection::Init(int newDayIndex, bool isCanBePlayed, bool isCompleted) {
    dayIndex = newDayIndex;
    if (engine::Button* cell = button.Get()) cell->SetInteractable(isCanBePlayed);
    if (engine::GameObject* mark = completedImage.Get()) mark->SetActive(isCompleted);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = isCanBePlayed ? alphaActive : alphaInactive;
}

void DaySelection::Select() {
    const int day = dayIndex;
    EventBusSystem::EventBus::RaiseEvent<IDayHandler>([day](IDayHandler& h) { h.OnSelectDay(day); });
}

void DaySelection::OnSelectDay(int newDayIndex) {
    if (engine::GameObject* mark = selection.Get()) mark->SetActive(newDayIndex == dayIndex);
}
