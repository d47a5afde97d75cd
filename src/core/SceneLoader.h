#pragma once

#include <string>

#include "core/Module.h"
#include "engine/SceneManager.h"

// Scene names the game reads from code; each value equals its member name.
struct ScenesData {
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* Game = "Game";
    static constexpr const char* Reload = "Reload";
    static constexpr const char* SelectDifficulty = "SelectDifficulty";
};

// Opens scenes by name for every subsystem, alone or on top of the loaded ones.
class SceneLoader : public TraventCore::ModuleInstance<SceneLoader> {
public:
    void Init() override { MarkAsInitialized(); }
    // Returns at once; the engine loads the scene between frames.
    void OpenScene(const std::string& sceneName, engine::LoadSceneMode loadSceneMode);
    // Opens the scene on top unless it is loaded or on its way already, as a second tap on a button
    // that opens it would; says whether it asked for the load.
    bool OpenOnTopOnce(const std::string& sceneName);
};
