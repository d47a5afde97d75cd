#pragma once

#include <filesystem>

#include "core/Assets.h"
#include "engine/Application.h"
#include "engine/Guid.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "scenes/Scenes.h"

// The frames every benchmark of the whole game steps.
inline engine::HeadlessDriver& Driver() {
    static engine::HeadlessDriver driver;
    return driver;
}

// The modules started once, as the start-up scene starts them, on a scratch data folder, in a
// 540 x 960 window; the log is muted.
inline void BootOnce() {
    static bool booted = false;
    if (booted) return;
    booted = true;
    engine::Log::SetMuted(true);
    auto folder = std::filesystem::temp_directory_path() / ("equagrid-bench-" + engine::Guid::NewGuid().ToString());
    std::filesystem::create_directories(folder);
    engine::Application::SetScreenSize({540, 960});
    engine::Application::SetPersistentDataPath(folder.string());
    Assets::LoadSettingsAndStrings();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();
    for (int i = 0; i < 600 && !engine::SceneManager::GetSceneByName("MainMenu") &&
                    !engine::SceneManager::GetSceneByName("Onboarding");
         ++i)
        Driver().Frames(1);
}
