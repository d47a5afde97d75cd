#pragma once

#include <map>
#include <string>

#include "core/EventInterfaces.h"
#include "core/Module.h"
#include "engine/DateTime.h"
#include "engine/Localization.h"

// Chooses the interface language at start-up, applies the one the player picks and keeps the
// choice in the save record.
class LanguageController : public TraventCore::ModuleInstance<LanguageController>, public ILanguageHandler {
public:
    static constexpr const char* Table = "GoogleTable";

    explicit LanguageController(engine::LocalizationSystem& system = engine::LocalizationSystem::Main()) : system(&system) {}

    void Init() override;
    void OnSelect(const engine::Locale& locale) override { ChangeLocale(locale); }
    // Selects the locale, stores its display name and saves.
    void ChangeLocale(const engine::Locale& locale);
    const engine::Locale& GetCurrentLocale() const { return currentLocale; }
    std::optional<std::string> GetCurrentLanguage() const;
    std::string GetLocalizedMonth(engine::DateTime dateTime) const;

    // The locale code the start-up choice looks for on a device of that language.
    static std::string CodeForSystemLanguage(engine::SystemLanguage language);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadLocale();

    engine::LocalizationSystem* system;
    engine::Locale currentLocale;
    std::map<std::string, engine::Locale> nameToLocale;
};
