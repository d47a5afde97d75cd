#pragma once

#include <vector>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"

// Counts the results booked: the end screen's event, in the order raised.
class WinCounter : public IWinHandler {
public:
    WinCounter() { EventBusSystem::EventBus::Subscribe(this); }
    ~WinCounter() { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnWin(EndScreenType type) override { wins.push_back(type); }
    std::vector<EndScreenType> wins;
};
