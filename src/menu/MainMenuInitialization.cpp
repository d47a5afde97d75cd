/*
 * Works through the queue of steps by event: Start runs the first one, and each OnNext raised on
 * the bus runs the one after it.
 */
#include "menu/MainMenuInitialization.h"

void MainMenuInitialization::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void MainMenuInitialization::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void MainMenuInitialization::OnNext() {
    if (actions.empty()) return;
    // The step is moved out and popped before it runs, because it may raise OnNext at once and
    // re-enter this method; still at the front, it would be run again.
    engine::Callbacks<> step = std::move(actions.front());
    actions.pop_front();
    step.Invoke();
}
