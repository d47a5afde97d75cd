/*
 * Animates the loading bar towards each reported percentage and, once OnInitialize is called,
 * waits in a coroutine for the animation to finish before it opens a scene. The wait keeps the
 * scene change from cutting off the bar's last move.
 */
#include "core/InitializationSceneController.h"

#include <cmath>

#include "core/DataStorage.h"
#include "core/SceneLoader.h"
#include "engine/ui/UiTweens.h"

void InitializationSceneController::Start() {
    if (engine::Slider* bar = progressBar.Get()) {
        bar->SetMaxValue(100);
        bar->SetValue(0);
    }
}

void InitializationSceneController::UpdateProgressBar(float percent) {
    engine::Slider* bar = progressBar.Get();
    if (!bar) return;
    // A new percentage can arrive while the last move is still running; without this, two tweens
    // would drive the same bar.
    tween.Kill();
    tween = engine::UiTweens::Value(*bar, percent, duration).SetEase(engine::Ease::Linear);
}

void InitializationSceneController::OnInitialize() { StartCoroutine(OpenFirstScene()); }

engine::Task InitializationSceneController::OpenFirstScene() {
    auto full = [this] {
        engine::Slider* bar = progressBar.Get();
        // The small tolerance spares an exact float comparison: with a maximum of 100, a value of
        // 99.96 already counts as full.
        return bar && std::fabs(bar->maxValue() - bar->value()) <= 0.05f;
    };
    while (!full()) co_await engine::WaitForSecondsRealtime{0.5};
    ::PlayerData& record = DataStorage::Instance().PlayerData;
    if (!firstScene.empty()) {
        SceneLoader::Instance().OpenScene(firstScene, engine::LoadSceneMode::Single);
    } else if (record.isShowOnboarding) {
        // Cleared and saved before the scene is requested, so the onboarding is not offered again
        // even if the player quits during it. A set firstScene leaves the flag untouched.
        record.isShowOnboarding = false;
        DataStorage::Instance().SaveData();
        SceneLoader::Instance().OpenScene("Onboarding", engine::LoadSceneMode::Single);
    } else {
        SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single);
    }
}
