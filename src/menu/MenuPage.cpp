/*
 * Keeps pages and tabs in step through one event: a tab's Open raises OnChangePage, every
 * subscribed page shows or hides itself, and every subscribed tab recolours, the pressed one
 * included. No tab changes a page directly, so both kinds must share the same pageIndex numbers.
 */
#include "menu/MenuPage.h"

#include "core/GameStateController.h"
#include "engine/GameObject.h"

void MenuPage::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void MenuPage::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void MenuPage::OnChangePage(int index) { gameObject().SetActive(index == pageIndex); }

void PageHandler::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void PageHandler::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void PageHandler::Open() {
    int page = pageIndex;
    EventBusSystem::EventBus::RaiseEvent<IMenuChangeHandler>([page](IMenuChangeHandler& h) { h.OnChangePage(page); });
}

void PageHandler::OnChangePage(int index) {
    // The state is stored before the refresh because OnRefresh takes its colour from it, also when
    // it is called without a change of page.
    isActive = index == pageIndex;
    OnRefresh();
}

void PageHandler::OnRefresh() {
    engine::Color colour =
        GameStateController::Instance().GetCurrentTheme(isActive ? ColorThemeEnum::Accent : ColorThemeEnum::AccentInactive);
    if (engine::Image* image = icon.Get()) image->color = colour;
    if (engine::Text* caption = text.Get()) caption->color = colour;
}
