/*
 * Finds and creates the folder for the player's files. The getter and the setter share one static
 * path, and the default is worked out only while that path is empty.
 */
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
    // A variable set to an empty string counts as unset; with neither variable the folder is
    // relative to the working directory.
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
        // A failure is only logged: the path is kept and returned, and later calls do not try
        // again.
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

void Application::Reset() {
    targetFrameRate_ = -1;
    refreshRate_ = 60;
}

}  // namespace engine
