#pragma once

#include "core/GameEnums.h"
#include "engine/Component.h"

// Adds an amount of one currency and saves it.
class DebugAddCurrency : public engine::Component {
public:
    Currency currency = Currency::Coins;
    int value = 0;

    void Add();
};

// Adds `amount` to the balance of `currency` and announces the change; `save` writes the save file first.
void AddToBalance(Currency currency, int amount, bool save);
