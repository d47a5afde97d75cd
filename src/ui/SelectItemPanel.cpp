/*
 * A press changes no tab directly: it raises the index on the bus, and each listening tab compares
 * it with its own. Selecting 1 shows tab 1's content and hides tab 0's.
 */
#include "ui/SelectItemPanel.h"

void SelectItemPanel::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void SelectItemPanel::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void SelectItemPanel::Open() {
    const int selected = index;
    EventBusSystem::EventBus::RaiseEvent<IItemsHandler>([selected](IItemsHandler& h) { h.OnItemPanelSelect(selected); });
}

void SelectItemPanel::OnItemPanelSelect(int selected) {
    if (engine::GameObject* shown = content.Get()) shown->SetActive(selected == index);
    if (engine::Image* image = frame.Get()) image->sprite = selected == index ? active : inActive;
}
