/*
 * Changes the balance in the live save record, then raises the currency event last, so handlers
 * that read the record find the new balance.
 */
#include "devtools/DebugAddCurrency.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/EventInterfaces.h"

void AddToBalance(Currency currency, int amount, bool save) {
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.currency[currency] += amount;
    if (save) storage.SaveData();
    EventBusSystem::EventBus::RaiseEvent<ICurrencyHandler>([](ICurrencyHandler& h) { h.OnUpdate(); });
}

void DebugAddCurrency::Add() { AddToBalance(currency, value, true); }
