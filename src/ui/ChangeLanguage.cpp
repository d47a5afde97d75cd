/*
 * Keeps a language button's mark in step with the current locale. Start sets it once; after that,
 * each OnSelect raised on the bus, including the one from this button's own Change, compares
 * locale codes and updates it.
 */
#include "ui/ChangeLanguage.h"

#include "core/LanguageController.h"

void ChangeLanguage::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void ChangeLanguage::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void ChangeLanguage::Start() { OnSelect(LanguageController::Instance().GetCurrentLocale()); }

void ChangeLanguage::Change() {
    const engine::Locale chosen = thisLocale;
    EventBusSystem::EventBus::RaiseEvent<ILanguageHandler>([&chosen](ILanguageHandler& h) { h.OnSelect(chosen); });
}

void ChangeLanguage::OnSelect(const engine::Locale& locale) {
    if (engine::GameObject* mark = selectionPanel.Get()) mark->SetActive(locale.code == thisLocale.code);
}
