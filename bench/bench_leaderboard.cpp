// The generated daily leaderboard: making the day's 399 competitors, and one tab switch on the open
// screen (every row destroyed and made again, and the frame that lays them out), over the whole
// start-up with its modules.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/Assets.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Guid.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "progression/LeaderboardController.h"
#include "progression/LeaderboardUIController.h"
#include "scenes/EditorData.h"
#include "scenes/Scenes.h"

namespace {

engine::HeadlessDriver& Driver() {
    static engine::HeadlessDriver driver;
    return driver;
}

// The modules started once on a scratch data folder, then the leaderboard opened over the menu.
LeaderboardUIController& OpenLeaderboard() {
    static LeaderboardUIController* list = [] {
        engine::Log::SetMuted(true);
        auto folder = std::filesystem::temp_directory_path() / ("equagrid-bench-" + engine::Guid::NewGuid().ToString());
        std::filesystem::create_directories(folder);
        engine::Application::SetScreenSize({540, 960});
        engine::Application::SetPersistentDataPath(folder.string());
        Assets::LoadSettingsAndStrings();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(scenes::StartupScene);
        engine::SceneManager::ApplyPending();
        for (int i = 0; i < 600 && !engine::SceneManager::GetSceneByName("Onboarding") && !engine::SceneManager::GetSceneByName("MainMenu"); ++i)
            Driver().Frames(1);
        engine::SceneManager::LoadScene("Leaderboard", engine::LoadSceneMode::Additive);
        Driver().Frames(2);
        engine::GameObject* card = engine::SceneManager::GetSceneByName("Leaderboard")->FindRoot("Canvas")->FindChild("List");
        return card->GetComponent<LeaderboardUIController>();
    }();
    return *list;
}

void LeaderboardGeneration(benchmark::State& state) {
    OpenLeaderboard();
    const RegionsData& regions = scenes::EditorData::Get().gameState.regionsData;
    for (auto _ : state) {
        LeaderboardController day(regions, nullptr, {});
        day.SetupSeed(2039);
        day.GenerateLeaderboard();
        benchmark::DoNotOptimize(day.GetLeaderboardPlayers().size());
    }
}
BENCHMARK(LeaderboardGeneration)->Unit(benchmark::kMicrosecond);

// The World tab chosen again: its 400 rows are destroyed and made anew, then the frame lays them out
// and lets the old ones go.
void TabSwitch(benchmark::State& state, bool drawn) {
    LeaderboardUIController& list = OpenLeaderboard();
    std::unique_ptr<engine::FrontEnd> target;
    if (drawn) {
        target = engine::CreateHeadlessFrontEnd(540, 960);
        if (!target) {
            state.SkipWithError("no software target");
            return;
        }
        engine::CanvasSystem::SetRenderer(&target->GetRenderer());
    }
    for (auto _ : state) {
        list.OnChange(LeaderboardType::World);
        Driver().Frames(1);
    }
    engine::CanvasSystem::SetRenderer(nullptr);
    state.counters["rows"] = static_cast<double>(list.content->childCount());
}

void TabSwitchWithoutDrawing(benchmark::State& state) { TabSwitch(state, false); }
BENCHMARK(TabSwitchWithoutDrawing)->Unit(benchmark::kMillisecond);

void TabSwitchDrawnInSoftware540x960(benchmark::State& state) { TabSwitch(state, true); }
BENCHMARK(TabSwitchDrawnInSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace
