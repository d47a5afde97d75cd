/*
 * Keeps the selected interface locale and finds texts for it in named string tables. A lookup
 * tries the wanted locale, then English, then gives back the key, so it has an answer even before
 * tables are loaded. A change of selection is stored first and then announced to the listeners,
 * which can fetch their texts anew. The system's language is read from the environment by separate
 * functions; the constructor does not consult it, so a caller who wants it must select it.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr std::string_view kFallbackCode = "en";

struct LanguageCode {
    SystemLanguage language;
    std::string_view code;
};

// Searched in both directions, and the first match wins, so a language or code should appear once.
// It knows more languages than DefaultLocales offers: Italian is recognised, but looking up "it"
// among the default locales falls back to English.
constexpr LanguageCode kLanguageCodes[] = {
    {SystemLanguage::English, "en"},    {SystemLanguage::German, "de"},   {SystemLanguage::French, "fr"},
    {SystemLanguage::Portuguese, "pt"}, {SystemLanguage::Russian, "ru"},  {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Ukrainian, "uk"},  {SystemLanguage::Italian, "it"},  {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Dutch, "nl"},      {SystemLanguage::Turkish, "tr"},  {SystemLanguage::Chinese, "zh"},
    {SystemLanguage::Japanese, "ja"},   {SystemLanguage::Korean, "ko"},
};

}  // namespace

const std::vector<Locale>& DefaultLocales() {
    static const std::vector<Locale> locales = {
        {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"},   {"pt", "Português"},
        {"ru", "Русский"}, {"es", "Español"}, {"uk", "Українська"},
    };
    return locales;
}

std::optional<Locale> FindLocaleOrFallback(const std::vector<Locale>& locales, std::string_view code) {
    // The wanted code is tried against the whole list before the fallback. With the loops swapped,
    // a list of en and de would answer "de" with English. Codes must match exactly, so "de-AT"
    // does not find "de".
    for (std::string_view wanted : {code, kFallbackCode})
        for (const Locale& locale : locales)
            if (locale.code == wanted) return locale;
    if (locales.empty()) return std::nullopt;
    return locales.front();
}

std::map<std::string, Locale> MapLocalesByName(const std::vector<Locale>& locales) {
    std::map<std::string, Locale> byName;
    for (const Locale& locale : locales) byName.try_emplace(locale.name, locale);
    return byName;
}

SystemLanguage ParseSystemLanguage(std::string_view localeName) {
    // language[_territory][.codeset][@modifier]
    size_t end = localeName.find_first_of("_.@-");
    std::string language(localeName.substr(0, end));
    std::ranges::transform(language, language.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    for (const auto& entry : kLanguageCodes)
        if (entry.code == language) return entry.language;
    return SystemLanguage::Unknown;
}

std::string_view LocaleCodeOf(SystemLanguage language) {
    for (const auto& entry : kLanguageCodes)
        if (entry.language == language) return entry.code;
    return {};
}

SystemLanguage GetSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even when its language is unknown: LC_ALL=C
        // with LANG=de_DE gives Unknown, not German.
        if (value && *value) return ParseSystemLanguage(value);
    }
    return SystemLanguage::Unknown;
}

LocalizationSystem::LocalizationSystem(std::vector<Locale> availableLocales) : locales(std::move(availableLocales)) {
    auto initial = FindLocaleOrFallback(locales, kFallbackCode);
    // Without this check there would be no locale to select; an empty list is the one case that
    // yields none.
    if (!initial) throw std::invalid_argument("a localization system needs at least one locale");
    selected = *initial;
}

LocalizationSystem& LocalizationSystem::Main() {
    static LocalizationSystem system;
    return system;
}

void LocalizationSystem::SetSelectedLocale(const Locale& locale) {
    // Just the code of the argument counts. The system's own entry is what gets selected, so a
    // different display name passed in has no effect.
    auto available = std::ranges::find(locales, locale.code, &Locale::code);
    if (available == locales.end())
        throw std::invalid_argument(Format("locale \"{0}\" is not one of the available locales", locale.code));
    if (*available == selected) return;
    selected = *available;

    // The ids are copied because listeners may change the list during the loop. One added
    // meanwhile is not told of this change by this loop.
    std::vector<int> ids;
    ids.reserve(listeners.size());
    for (const auto& [id, listener] : listeners) ids.push_back(id);
    for (int id : ids) {
        auto entry = std::ranges::find(listeners, id, &std::pair<int, Listener>::first);
        if (entry == listeners.end()) continue;  // removed by an earlier listener
        Listener listener = entry->second;  // a copy: the listener may remove itself
        try {
            // Passes the member itself: if a listener selects yet another locale, the listeners
            // after it in this loop receive that newer one.
            listener(selected);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

int LocalizationSystem::AddSelectedLocaleChangedListener(Listener listener) {
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // later listener.
    int id = nextListenerId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void LocalizationSystem::RemoveSelectedLocaleChangedListener(int id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void LocalizationSystem::AddTable(std::string name, StringTable table) {
    // A table of the same name is replaced as a whole; its keys are not merged.
    tables.insert_or_assign(std::move(name), std::move(table));
}

void LocalizationSystem::LoadTables(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) throw std::runtime_error(Format("cannot list string tables in {0}: {1}", folder.string(), error.message()));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries)
        if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes it predictable which faulty file is reported
    // first and which tables were already added by then.
    std::ranges::sort(files);
    for (const auto& file : files) AddTable(file.stem().string(), StringTable::Load(file));
}

bool LocalizationSystem::HasTable(std::string_view name) const { return tables.contains(std::string(name)); }

std::string LocalizationSystem::GetLocalizedString(std::string_view table, std::string_view key) const {
    return GetLocalizedString(table, key, selected.code);
}

std::string LocalizationSystem::GetLocalizedString(std::string_view table, std::string_view key,
                                                   std::string_view localeCode) const {
    auto found = tables.find(std::string(table));
    if (found != tables.end()) {
        // Find also returns null for an empty text, so an untranslated cell falls back: with
        // "Play" under en and nothing under de, a request for de returns "Play".
        for (std::string_view code : {localeCode, kFallbackCode})
            if (const std::string* text = found->second.Find(key, code)) return *text;
    }
    return std::string(key);
}

std::string LocalizedString::GetLocalizedString() const { return GetLocalizedString(LocalizationSystem::Main()); }

std::string LocalizedString::GetLocalizedString(const LocalizationSystem& system) const {
    return system.GetLocalizedString(table, key);
}

}  // namespace engine
