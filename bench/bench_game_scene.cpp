// The game scene's start on the largest layout (generation and building the board, tray and views),
// one placement with its colouring and win check, and a steady frame of play, over the whole start-up
// with its modules.
#include <benchmark/benchmark.h>

#include <string>

#include "BootedGame.h"
#include "board/HiddenCell.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasSystem.h"

namespace {

void GameSceneStart(benchmark::State& state) {
    BootOnce();
    for (auto _ : state) benchmark::DoNotOptimize(StartLargest().hiddenCells.size());
    state.counters["cells"] = static_cast<double>(Game()->spawnedCells.Count());
    state.counters["tiles"] = static_cast<double>(Game()->hiddenCells.size());
}
BENCHMARK(GameSceneStart)->Unit(benchmark::kMillisecond);

// Every spot but one holds its right tile; the last tile goes on and off the last spot, which
// colours the board and runs the win check over every equation. The stand-in end screen, which
// saves the file at a win, is taken away first: its bookkeeping is not the placement's.
void PlacementWithColouringAndWinCheck(benchmark::State& state) {
    BootOnce();
    GameController& game = StartLargest();
    engine::GameObject::Destroy(engine::SceneManager::GetSceneByName("Game")->FindRoot("Result"));
    Driver().Seconds(0.6);
    std::vector<engine::Vector2> spots;
    for (auto& [pos, cell] : game.spawnedCells)
        if (cell.isMarkedAsHiddenSpot) spots.push_back(pos);
    std::vector<bool> used(game.hiddenCells.size(), false);
    auto tileFor = [&](engine::Vector2 spot) -> HiddenCell* {
        for (size_t i = 0; i < game.hiddenCells.size(); ++i)
            if (!used[i] && std::to_string(game.hiddenCells[i]->number) == game.FindCell(spot)->text) {
                used[i] = true;
                return game.hiddenCells[i].get();
            }
        return nullptr;
    };
    for (size_t i = 0; i + 1 < spots.size(); ++i) game.OnSetNumber(spots[i], tileFor(spots[i])->guid, CellSoundType::Silent);
    engine::Vector2 last = spots.back();
    HiddenCell* lastTile = tileFor(last);
    for (auto _ : state) {
        game.OnSetNumber(last, lastTile->guid, CellSoundType::Silent);
        state.PauseTiming();
        game.OnRemoveNumber(last, lastTile->guid);
        state.ResumeTiming();
    }
    state.counters["equations"] = static_cast<double>(game.GetEquationsList().size());
}
BENCHMARK(PlacementWithColouringAndWinCheck)->Unit(benchmark::kMicrosecond);

// A frame of a game in play once the board has come in: the clock ticks, nothing else changes.
void RunSteadyFrames(benchmark::State& state, engine::FrontEnd* target) {
    BootOnce();
    if (target) engine::CanvasSystem::SetRenderer(&target->GetRenderer());
    StartLargest();
    Driver().Seconds(2);
    for (auto _ : state) {
        Driver().Frames(1);
        if (target) target->Present();
    }
    engine::CanvasSystem::SetRenderer(nullptr);
}

// Update, layout and the walk of the drawing, with a renderer that draws nothing.
void SteadyFrameHeadless(benchmark::State& state) { RunSteadyFrames(state, nullptr); }
BENCHMARK(SteadyFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same frame drawn into pixels by the software renderer at 540 x 960.
void SteadyFrameSoftware(benchmark::State& state) {
    InSoftware(state, RunSteadyFrames);
}
BENCHMARK(SteadyFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
