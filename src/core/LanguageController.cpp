/*
 * Settles on one interface language at start-up: the saved one if it is still available, else the
 * device's, else a fallback. Init builds the lookup by display name that this choice needs.
 * Start-up and the player's pick through OnSelect both end in ChangeLocale, which keeps the
 * localization system, currentLocale and the save record in step.
 */
#include "core/LanguageController.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"

// Paired with the unsubscribe in OnDestroy, so the bus does not keep a pointer to a destroyed
// controller.
void LanguageController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void LanguageController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void LanguageController::Init() {
    const std::vector<engine::Locale>& locales = system->GetAvailableLocales();
    for (const engine::Locale& locale : locales) engine::Debug::Log("Adding the " + locale.name);
    // Of two locales with one display name the first is kept.
    nameToLocale = engine::MapLocalesByName(locales);
    // Must follow the filling of nameToLocale; with an empty map no saved language would be found
    // and the device's would replace it.
    LoadLocale();
    // Reached even when no locale could be chosen, so a lack of locale data does not hold up the
    // modules that start after this one.
    MarkAsInitialized();
}

std::string LanguageController::CodeForSystemLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::German:
        case SystemLanguage::French:
        case SystemLanguage::Portuguese:
        case SystemLanguage::Russian:
        case SystemLanguage::Spanish:
        case SystemLanguage::Ukrainian:
            return std::string(engine::LocaleCodeOf(language));
        default:
            return "en";
    }
}

void LanguageController::LoadLocale() {
    // Holds a display name, not a code. A name that no longer matches a locale is passed over, and
    // the choice made below then overwrites it in the record.
    const std::optional<std::string>& saved = DataStorage::Instance().PlayerData.language;
    if (saved) {
        auto it = nameToLocale.find(*saved);
        if (it != nameToLocale.end()) {
            ChangeLocale(it->second);
            return;
        }
    }
    std::string code = CodeForSystemLanguage(engine::GetSystemLanguage());
    // Locale data without that code falls back to English, else the first locale.
    std::optional<engine::Locale> locale = engine::FindLocaleOrFallback(system->GetAvailableLocales(), code);
    if (!locale) {
        engine::Debug::LogError("[Language] No locale is available; the interface language stays unset");
        return;
    }
    // On a German device with only English data, code is "de" and the locale found is English, so
    // the substitution is logged.
    if (locale->code != code)
        engine::Debug::LogWarning("[Language] No locale has the code \"" + code + "\"; using " + locale->name);
    ChangeLocale(*locale);
}

// Saves on every call, including the one at start-up that merely restores the saved language.
void LanguageController::ChangeLocale(const engine::Locale& locale) {
    system->SetSelectedLocale(locale);
    DataStorage& storage = DataStorage::Instance();
    storage.PlayerData.language = locale.name;
    currentLocale = locale;
    storage.SaveData();
}

// Reads the save record rather than currentLocale, so it is empty until a language has been
// stored.
std::optional<std::string> LanguageController::GetCurrentLanguage() const { return DataStorage::Instance().PlayerData.language; }

std::string LanguageController::GetLocalizedMonth(engine::DateTime dateTime) const {
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    // The English month name is the key into the table. Month() counts from 1 and the array from
    // 0, so August, month 8, takes months[7].
    return system->GetLocalizedString(Table, months[dateTime.Month() - 1]);
}
