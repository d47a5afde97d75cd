// The generated daily leaderboard: making the day's 399 competitors, and one tab switch on the open
// screen (every row destroyed and made again, and the frame that lays them out), over the whole
// start-up with its modules.
#include <benchmark/benchmark.h>

#include <memory>

#include "BootedGame.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "progression/LeaderboardController.h"
#include "progression/LeaderboardUIController.h"
#include "scenes/EditorData.h"

namespace {

// The leaderboard opened over the first scene once the modules have started.
LeaderboardUIController& OpenLeaderboard() {
    static LeaderboardUIController* list = [] {
        BootOnce();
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
