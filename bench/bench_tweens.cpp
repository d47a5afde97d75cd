/*
 * Measures what one engine frame costs with running tweens, in a scene built for the purpose. The
 * engine is reset before and after, so neither the scene nor its endless tweens outlive the run.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// One frame of the loop with that many transform tweens running (endless, so none ends mid-run).
void BM_FrameWithRunningTweens(benchmark::State& state) {
    Log::SetMuted(true);
    Engine::Get().Reset();
    const int count = static_cast<int>(state.range(0));
    SceneManager::RegisterScene("Bench", [count](Scene& s) {
        GameObject& root = s.CreateRoot("Canvas");
        for (int i = 0; i < count; ++i) {
            GameObject& item = root.CreateChild("Item" + std::to_string(i));
            item.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        }
    });
    SceneManager::LoadScene("Bench", LoadSceneMode::Single);
    // The scene has to be in place before its root is looked up below.
    SceneManager::ApplyPending();
    GameObject* root = SceneManager::GetActiveScene()->FindRoot("Canvas");
    for (int i = 0; i < count; ++i) {
        Transform& t = root->GetChild(static_cast<size_t>(i))->transform();
        // Odd items move and even ones scale, with slightly different durations (0.50 to 0.56 and
        // 0.30 to 0.34 seconds), so they do not all turn round together.
        auto tween = i % 2 ? Tweens::MoveLocal(t, {static_cast<float>(i), 200, 0}, 0.5 + 0.01 * (i % 7))
                           : Tweens::Scale(t, 1.2f, 0.3 + 0.01 * (i % 5));
        tween.SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) Engine::Get().RunFrame(1.0 / 60.0);
    state.counters["tweens"] = count;
    Engine::Get().Reset();
    Log::SetMuted(false);
}
// The run with 0 has neither tweens nor items and serves as the baseline.
BENCHMARK(BM_FrameWithRunningTweens)->Arg(0)->Arg(200);

}  // namespace
