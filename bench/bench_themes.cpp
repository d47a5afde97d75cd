// One switch of the colour theme with the largest game loaded and the shop on top: every
// themed piece of both scenes recoloured and the game's background picture swapped; then the same
// with the frame that shows it; and the drawing of a background picture.
#include <benchmark/benchmark.h>

#include "BootedGame.h"
#include "core/EventInterfaces.h"
#include "core/GameStateController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "ui/ColorThemeController.h"
#include "ui/ThemePictures.h"

namespace {

int CountThemed(engine::GameObject& object) {
    int count = object.GetComponent<ColorThemeController>() ? 1 : 0;
    for (const auto& child : object.children()) count += CountThemed(*child);
    return count;
}

// With the target set, each switch is followed by the frame that shows it, drawn into its pixels.
void RunSwitches(benchmark::State& state, engine::FrontEnd* target) {
    BootOnce();
    if (target) engine::CanvasSystem::SetRenderer(&target->GetRenderer());
    StartLargest();
    engine::SceneManager::LoadScene("Shop", engine::LoadSceneMode::Additive);
    engine::SceneManager::ApplyPending();
    Driver().Seconds(0.6);
    GameStateController& game = GameStateController::Instance();
    // Both pictures drawn once, as after the first switch of a run.
    for (int i = 0; i < 2; ++i) {
        game.CycleColorTheme();
        Driver().Frames(1);
    }
    for (auto _ : state) {
        game.CycleColorTheme();
        if (!target) continue;
        Driver().Frames(1);
        target->Present();
    }
    int themed = 0;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
        for (const auto& root : scene->rootObjects()) themed += CountThemed(*root);
    state.counters["themed"] = themed;
    engine::SceneManager::UnloadScene("Shop");
    engine::SceneManager::ApplyPending();
    engine::CanvasSystem::SetRenderer(nullptr);
}

void ThemeSwitchWithGameAndShop(benchmark::State& state) { RunSwitches(state, nullptr); }
BENCHMARK(ThemeSwitchWithGameAndShop)->Unit(benchmark::kMicrosecond);

// The switch and its frame in the software renderer at 540 x 960, against a steady frame of play.
void ThemeSwitchAndItsFrameInSoftware(benchmark::State& state) {
    InSoftware(state, RunSwitches);
}
BENCHMARK(ThemeSwitchAndItsFrameInSoftware)->Unit(benchmark::kMicrosecond);

// The same switch over the menu with its settings page shown: the page's switches, theme and
// language buttons, profile and links beside the first page and the tabs.
void ThemeSwitchWithTheSettingsPage(benchmark::State& state) {
    BootOnce();
    engine::SceneManager::LoadScene("MainMenu");
    engine::SceneManager::ApplyPending();
    Driver().Frames(2);
    EventBusSystem::EventBus::RaiseEvent<IMenuChangeHandler>([](IMenuChangeHandler& h) { h.OnChangePage(2); });
    Driver().Frames(2);
    GameStateController& game = GameStateController::Instance();
    for (auto _ : state) game.CycleColorTheme();
    int themed = 0;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
        for (const auto& root : scene->rootObjects()) themed += CountThemed(*root);
    state.counters["themed"] = themed;
}
BENCHMARK(ThemeSwitchWithTheSettingsPage)->Unit(benchmark::kMicrosecond);

// The dark picture is drawn at the first switch of a run, the light one when the first screen opens.
void BackgroundPictureDrawn(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ThemePictures::Draw(ThemePictures::kDarkBackground).rgba.data());
}
BENCHMARK(BackgroundPictureDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
