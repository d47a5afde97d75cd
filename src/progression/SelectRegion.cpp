/*
 * Saves the pressed row's region, then announces it; every row compares the announced name with
 * its own to show or hide its mark.
 */
#include "progression/SelectRegion.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "engine/GameObject.h"

void SelectRegion::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void SelectRegion::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

// A new row has missed any earlier announcement, so it takes its first state from the save.
void SelectRegion::Start() { UpdateRegion(DataStorage::Instance().PlayerData.region.value_or("")); }

void SelectRegion::Init(const std::string& newRegion, const std::string& newFlag) {
    region = newRegion;
    if (engine::Image* image = flag.Get()) image->sprite = newFlag;
}

void SelectRegion::Select() {
    DataStorage& storage = DataStorage::Instance();
    // Stored before the events, because RegionInfo's handler reads the region from the record.
    storage.PlayerData.region = region;
    storage.SaveData();
    EventBusSystem::EventBus::RaiseEvent<IFlagHandler>([](IFlagHandler& h) { h.OnFlagChange(); });
    std::string chosen = region;
    EventBusSystem::EventBus::RaiseEvent<IRegionSelectionHandler>([&chosen](IRegionSelectionHandler& h) { h.OnSelect(chosen); });
}

void SelectRegion::UpdateRegion(const std::string& regionName) {
    if (engine::GameObject* mark = selection.Get()) mark->SetActive(regionName == region);
}
