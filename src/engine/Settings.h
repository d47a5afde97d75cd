#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"

namespace engine {

// A settings file that cannot be read, is not a JSON object, or holds a value of the wrong type.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's settings: the shipped defaults, overridden key by key by the user's file. Keys are
// paths through nested objects, "ServerTime.customDate". An override of a key the defaults do not
// have is ignored with a warning (a typo would otherwise go unnoticed).
class Settings {
public:
    Settings() = default;

    // Throws SettingsError naming the file for a missing or malformed defaults file, a malformed user
    // file, or a user value that replaces an object by a scalar or the reverse. A missing user file,
    // or an empty `userFile`, leaves the defaults as they are.
    static Settings Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile);

    // "$XDG_CONFIG_HOME/equagrid/settings.json", else "$HOME/.config/equagrid/settings.json"; empty when
    // neither variable gives an absolute folder.
    static std::filesystem::path UserFile();

    // The game's shared settings, filled at start-up.
    static Settings& Main();

    bool Has(std::string_view key) const;
    // Each throws SettingsError naming the key and the file its value came from when the key is
    // missing or its value is not of the asked type (an int must be a whole number that fits).
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    // An ISO 8601 date-time text.
    DateTime GetDateTime(std::string_view key) const;
    // A text that is one of `choices`; its index among them.
    size_t GetChoice(std::string_view key, const std::vector<std::string_view>& choices) const;

private:
    const nlohmann::ordered_json* Lookup(std::string_view key) const;
    const nlohmann::ordered_json& Find(std::string_view key) const;
    [[noreturn]] void WrongType(std::string_view key, const nlohmann::ordered_json& value, std::string_view wanted) const;
    [[noreturn]] void Refuse(std::string_view key, std::string_view wanted, std::string_view found) const;
    void Override(nlohmann::ordered_json& target, const nlohmann::ordered_json& source, const std::string& prefix,
                  const std::string& sourceFile);

    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    std::string defaultsSource;
    std::map<std::string, std::string, std::less<>> overriddenBy;  // key path -> the user file that set it
};

}  // namespace engine
