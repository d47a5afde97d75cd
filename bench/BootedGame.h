#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/GameController.h"
#include "core/Assets.h"
#include "core/GameStateController.h"
#include "engine/Application.h"
#include "engine/Guid.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "scenes/Scenes.h"
#include "support/GrantedPermission.h"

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
    // Granted before, so no permission dialog stands over the measured screens.
    GrantNotificationPermission(folder);
    Assets::LoadSettingsAndStrings();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();
    for (int i = 0; i < 600 && !engine::SceneManager::GetSceneByName("MainMenu") &&
                    !engine::SceneManager::GetSceneByName("Onboarding");
         ++i)
        Driver().Frames(1);
}

// The side-13 layout with the most cells.
inline constexpr int kLargestLayout = 12;

inline GameController* Game() {
    engine::Scene* scene = engine::SceneManager::GetSceneByName("Game");
    engine::GameObject* canvas = scene ? scene->FindRoot("Canvas") : nullptr;
    engine::GameObject* object = canvas ? canvas->FindChild("GameController") : nullptr;
    return object ? object->GetComponent<GameController>() : nullptr;
}

// Loads the scene and runs its first frame, in which the board is generated and built.
inline GameController& StartLargest() {
    GameStateController& state = GameStateController::Instance();
    state.gameType = GameType::NewGame;
    state.SetDifficultySettings(Difficulty::Hard);
    state.savedMapIndex = CurrentMapSettings{kLargestLayout};
    engine::SceneManager::LoadScene("Game");
    engine::SceneManager::ApplyPending();
    Driver().Frames(1);
    return *Game();
}

// Runs the benchmark on the software renderer's 540 x 960 target, or skips it when there is none.
template <class Run>
void InSoftware(benchmark::State& state, Run run) {
    std::unique_ptr<engine::FrontEnd> target = engine::CreateHeadlessFrontEnd(540, 960);
    if (!target) {
        state.SkipWithError("no software target");
        return;
    }
    run(state, target.get());
}
