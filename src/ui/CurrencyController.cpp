/*
 * Shows one currency's balance as short text. The label is drawn at Start and again at each
 * OnUpdate, reading the stored balance afresh each time.
 */
#include "ui/CurrencyController.h"

#include <cstdint>

#include "core/DataStorage.h"

std::string CurrencyController::BalanceText(int balance) {
    // Negative balances take this path too and are printed in full.
    if (balance < 1000) return std::to_string(balance);
    // Tenths of a thousand in whole numbers, so 1050 is exactly 1.05 and rounds up.
    const std::int64_t tenths = (static_cast<std::int64_t>(balance) + 50) / 100;
    // 1949 gives 19 tenths and "1.9 K"; 1950 gives 20 and "2.0 K", the zero being kept.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " K";
}

void CurrencyController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void CurrencyController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void CurrencyController::Start() {
    if (engine::GameObject* plus = plusIcon.Get()) plus->SetActive(isInteractable);
    if (engine::Button* control = button.Get()) control->SetInteractable(isInteractable);
    Redraw();
}

void CurrencyController::OnUpdate() { Redraw(); }

void CurrencyController::Redraw() {
    if (engine::Text* label = valueLabel.Get())
        label->text = BalanceText(DataStorage::Instance().PlayerData.currency[currencyType]);
}
