#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The balance label of one currency, with a "plus" that leads to where more can be had while the
// label is interactable. It redraws whenever a balance change is announced on the bus.
class CurrencyController : public engine::Component, public ICurrencyHandler {
public:
    Currency currencyType = Currency::Coins;
    bool isInteractable = false;
    engine::Handle<engine::Text> valueLabel;
    engine::Handle<engine::GameObject> plusIcon;
    engine::Handle<engine::Button> button;

    // 999 stays "999"; from 1000 on, thousands with one decimal, halves away from zero: "1.1 K" for 1050.
    static std::string BalanceText(int balance);

    void OnUpdate() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Redraw();
};
