/*
 * Reads the shipped and user JSON files, merges them into one tree and hands out typed values by
 * dotted key. Load reads the defaults first, then Override lays the user's values over them and
 * notes which keys it replaced. The getters reach a value through Find and Lookup and check its
 * type on each call, so a scalar of the wrong type is reported when it is asked for, not at load
 * time. Those notes decide which file such an error blames.
 */
#include "engine/Settings.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json ReadObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(Format("cannot open settings file {0}", file.string()));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw SettingsError(Format("cannot read settings file {0}", file.string()));
    Json json;
    try {
        json = Json::parse(content.str());
    } catch (const Json::parse_error& e) {
        // The parser quotes the text it read last, which may be part of a key: keep only where and why.
        std::string reason = e.what();
        reason = reason.substr(0, reason.find("; last read"));
        throw SettingsError(Format("settings file {0} is not valid JSON: {1}", file.string(), reason));
    }
    if (!json.is_object()) throw SettingsError(Format("settings file {0} is not a JSON object", file.string()));
    return json;
}

std::filesystem::path AbsoluteFolderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative variable gives an empty path, so callers have one case to test.
    if (!value || !*value) return {};
    std::filesystem::path folder(value);
    return folder.is_absolute() ? folder : std::filesystem::path();
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile) {
    Settings settings;
    settings.values = ReadObject(defaultsFile);
    // Set before the merge, because Override names this file in its errors.
    settings.defaultsSource = defaultsFile.string();
    // With an error_code, exists does not throw: a path that cannot be checked counts as a missing
    // user file.
    std::error_code error;
    if (!userFile.empty() && std::filesystem::exists(userFile, error))
        settings.Override(settings.values, ReadObject(userFile), "", userFile.string());
    return settings;
}

// Merges recursively, building the dotted key on the way down: {"Audio": {"volume": 0.5}} enters
// Audio with prefix "Audio" and records "Audio.volume". Objects get no record of their own, since
// they are merged and not replaced.
void Settings::Override(Json& target, const Json& source, const std::string& prefix, const std::string& sourceFile) {
    for (const auto& [name, value] : source.items()) {
        std::string key = prefix.empty() ? name : prefix + "." + name;
        auto existing = target.find(name);
        if (existing == target.end()) {
            Debug::LogWarning(Format("[Settings] {0}: unknown setting \"{1}\" ignored", sourceFile, key));
            continue;
        }
        // Only object against non-object is compared here; a text in place of a number passes and
        // is refused by the getter.
        if (existing->is_object() != value.is_object())
            throw SettingsError(Format("settings file {0}: \"{1}\" must {2}be an object, as in {3}", sourceFile, key,
                                       existing->is_object() ? "" : "not ", defaultsSource));
        if (value.is_object()) {
            Override(*existing, value, key, sourceFile);
        } else {
            *existing = value;
            overriddenBy.insert_or_assign(key, sourceFile);
        }
    }
}

std::filesystem::path Settings::UserFile() {
    std::filesystem::path config = AbsoluteFolderFrom("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::filesystem::path home = AbsoluteFolderFrom("HOME");
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / "equagrid" / "settings.json";
}

Settings& Settings::Main() {
    static Settings settings;
    return settings;
}

const Json* Settings::Lookup(std::string_view key) const {
    const Json* node = &values;
    size_t start = 0;
    // Takes one path part per turn. For "ServerTime.customDate" the dot is at 10, so the first
    // part is 10 characters long; start becomes 11, no further dot is found, and the rest is
    // looked up as the last part. A path that runs through a scalar or a missing member gives
    // null.
    for (;;) {
        size_t dot = key.find('.', start);
        size_t length = dot == std::string_view::npos ? std::string_view::npos : dot - start;
        if (!node->is_object()) return nullptr;
        auto child = node->find(std::string(key.substr(start, length)));
        if (child == node->end()) return nullptr;
        node = &*child;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

bool Settings::Has(std::string_view key) const { return Lookup(key) != nullptr; }

const Json& Settings::Find(std::string_view key) const {
    if (const Json* value = Lookup(key)) return *value;
    throw SettingsError(Format("setting \"{0}\" is not defined in {1}", key,
                               defaultsSource.empty() ? std::string("the loaded settings") : defaultsSource));
}

void Settings::WrongType(std::string_view key, const Json& value, std::string_view wanted) const {
    Refuse(key, wanted, Format("its JSON type is {0}", value.type_name()));
}

void Settings::Refuse(std::string_view key, std::string_view wanted, std::string_view found) const {
    // Records are kept by full key; without one, the defaults file is blamed.
    auto overridden = overriddenBy.find(key);
    const std::string& file = overridden != overriddenBy.end() ? overridden->second : defaultsSource;
    // The value itself stays out of the message: it may be a secret.
    throw SettingsError(Format("settings file {0}: \"{1}\" should be {2}, but {3}", file, key, wanted, found));
}

std::string Settings::GetString(std::string_view key) const {
    const Json& value = Find(key);
    if (!value.is_string()) WrongType(key, value, "a string");
    return value.get<std::string>();
}

int Settings::GetInt(std::string_view key) const {
    const Json& value = Find(key);
    // Unsigned is tested first: read as signed, 18446744073709551615 would become -1 and pass.
    // 2147483648 is one above INT_MAX and refused, as is 3.0, which the parser stores as a
    // floating-point number.
    bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= INT_MAX
                : value.is_number_integer()
                    ? value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX
                    : false;
    if (!fits) WrongType(key, value, "a whole number of 32 bits");
    return static_cast<int>(value.get<long long>());
}

float Settings::GetFloat(std::string_view key) const {
    const Json& value = Find(key);
    // Whole numbers are accepted too, so 3 reads as 3.0f.
    if (!value.is_number()) WrongType(key, value, "a number");
    return value.get<float>();
}

bool Settings::GetBool(std::string_view key) const {
    const Json& value = Find(key);
    if (!value.is_boolean()) WrongType(key, value, "true or false");
    return value.get<bool>();
}

DateTime Settings::GetDateTime(std::string_view key) const {
    constexpr std::string_view wanted = "an ISO 8601 date-time text";
    const Json& value = Find(key);
    if (!value.is_string()) WrongType(key, value, wanted);
    std::optional<DateTime> date = DateTime::ParseIso(value.get<std::string>());
    // Refuse does not return, so date holds a value below.
    if (!date) Refuse(key, wanted, "its text is no such date-time");
    return *date;
}

size_t Settings::GetChoice(std::string_view key, const std::vector<std::string_view>& choices) const {
    std::string wanted = "one of";
    // For the choices easy and hard this builds: one of "easy", "hard". It is done up front
    // because both refusals below use it.
    for (size_t i = 0; i < choices.size(); ++i) wanted += std::string(i ? ", \"" : " \"") + std::string(choices[i]) + "\"";
    const Json& value = Find(key);
    if (!value.is_string()) WrongType(key, value, wanted);
    for (size_t i = 0; i < choices.size(); ++i)
        if (value.get<std::string>() == choices[i]) return i;
    Refuse(key, wanted, "its text is none of them");
}

}  // namespace engine
