#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {
std::string& DataPath() {
    static std::string path;
    return path;
}

std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/equagrid";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/equagrid";
    return "equagrid-data";
}
}  // namespace

const std::string& Application::persistentDataPath() {
    std::string& path = DataPath();
    if (path.empty()) {
        path = DefaultDataPath();
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) Debug::LogError(Format("Cannot create the data folder {0}: {1}", path, ec.message()));
    }
    return path;
}

void Application::SetPersistentDataPath(std::string path) {
    DataPath() = std::move(path);
    std::error_code ec;
    std::filesystem::create_directories(DataPath(), ec);
    if (ec) Debug::LogError(Format("Cannot create the data folder {0}: {1}", DataPath(), ec.message()));
}

SystemLanguage Application::ParseLanguage(const std::string& localeName) {
    std::string code = localeName.substr(0, localeName.find_first_of("_.@"));
    if (code == "de") return SystemLanguage::German;
    if (code == "fr") return SystemLanguage::French;
    if (code == "pt") return SystemLanguage::Portuguese;
    if (code == "ru") return SystemLanguage::Russian;
    if (code == "es") return SystemLanguage::Spanish;
    if (code == "uk") return SystemLanguage::Ukrainian;
    if (code == "it") return SystemLanguage::Italian;
    if (code == "en" || code == "C" || code == "POSIX" || code.empty()) return SystemLanguage::English;
    return SystemLanguage::Other;
}

SystemLanguage Application::systemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return ParseLanguage(v);
    return SystemLanguage::English;
}

void Application::Reset() {
    targetFrameRate_ = -1;
    refreshRate_ = 60;
}

}  // namespace engine
