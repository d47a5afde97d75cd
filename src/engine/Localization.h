#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/LocalizationTable.h"

namespace engine {

struct Locale {
    std::string code;  // "de"
    std::string name;  // display name in its own language: "Deutsch"

    bool operator==(const Locale&) const = default;
};

// The interface languages the game ships, in the system's order.
const std::vector<Locale>& DefaultLocales();

// The locale with `code`, else the English one, else the first; empty only for an empty list.
std::optional<Locale> FindLocaleOrFallback(const std::vector<Locale>& locales, std::string_view code);

// Every locale under its display name; of two locales with one name the first is kept.
std::map<std::string, Locale> MapLocalesByName(const std::vector<Locale>& locales);

enum class SystemLanguage {
    Unknown,
    English,
    German,
    French,
    Portuguese,
    Russian,
    Spanish,
    Ukrainian,
    Italian,
    Polish,
    Dutch,
    Turkish,
    Chinese,
    Japanese,
    Korean,
};

// The language of a POSIX locale name such as "de_DE.UTF-8", "pt_BR" or "uk"; "C", "POSIX" and
// names of other languages give Unknown.
SystemLanguage ParseSystemLanguage(std::string_view localeName);
// The ISO 639-1 code of a language ("de" for German); empty for Unknown.
std::string_view LocaleCodeOf(SystemLanguage language);
// The device's language from LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty).
SystemLanguage GetSystemLanguage();

// The available locales, the selected one and the string tables. Main thread only.
class LocalizationSystem {
public:
    using Listener = std::function<void(const Locale& selected)>;

    // Throws std::invalid_argument for an empty list. The English locale (else the first) starts selected.
    explicit LocalizationSystem(std::vector<Locale> locales = DefaultLocales());

    // The game's shared system.
    static LocalizationSystem& Main();

    const std::vector<Locale>& GetAvailableLocales() const { return locales; }
    const Locale& GetSelectedLocale() const { return selected; }
    // Selects an available locale (by code) and tells the listeners, in the order they were added,
    // when the selection changed. Throws std::invalid_argument for a code that is not available.
    void SetSelectedLocale(const Locale& locale);

    // Adding or removing listeners from inside a listener is safe; one that throws is logged and the
    // others are still told.
    int AddSelectedLocaleChangedListener(Listener listener);
    void RemoveSelectedLocaleChangedListener(int id);

    void AddTable(std::string name, StringTable table);
    // Loads every "<name>.csv" of a folder as the table <name>; throws std::runtime_error naming the
    // file at the first one that cannot be read or parsed.
    void LoadTables(const std::filesystem::path& folder);
    bool HasTable(std::string_view name) const;

    // The text of `key` in the selected locale (or `localeCode`), else in English, else the key itself.
    std::string GetLocalizedString(std::string_view table, std::string_view key) const;
    std::string GetLocalizedString(std::string_view table, std::string_view key, std::string_view localeCode) const;

private:
    std::vector<Locale> locales;
    Locale selected;
    std::unordered_map<std::string, StringTable> tables;
    std::vector<std::pair<int, Listener>> listeners;
    int nextListenerId = 1;
};

// A text by table and key, as a localized text component holds it.
struct LocalizedString {
    std::string table;
    std::string key;

    std::string GetLocalizedString() const;
    std::string GetLocalizedString(const LocalizationSystem& system) const;
};

}  // namespace engine
