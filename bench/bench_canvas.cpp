/*
 * Measures whole engine frames over a synthetic canvas full of controls and running tweens, once
 * without a renderer and once drawn in software. Both benchmarks go through RunCanvasFrames, which
 * resets the global engine, loads the scene, starts the tweens and times only the frames. The
 * difference between the two results is roughly the cost of drawing and presenting. Since the
 * engine state is global, each run also clears up after itself so that the next one starts afresh.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/VectorShapes.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

// The four kinds take turns, so each gets 75 of the 300.
constexpr int kControls = 300;
constexpr int kTweens = 200;

// Adds a child to parent with the given size and anchored position, and returns it so that the
// caller can add the visible components.
GameObject& Box(GameObject& parent, Vector2 at, Vector2 size) {
    GameObject& o = parent.CreateChild("Item");
    auto& rt = RectTransform::Of(o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return o;
}

// 300 controls: buttons with labels, labels, icons and the rows of a laid-out scrolling list.
void BuildCanvas(Scene& scene) {
    GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<Canvas>();
    // Made before all other children of the root, so it is child 0; StartTweens counts on that to
    // leave it out.
    GameObject& list = Box(root, {0, -500}, {900, 800});
    list.AddComponent<Image>();
    GameObject& content = list.CreateChild("Content");
    auto& contentRect = RectTransform::Of(content);
    // Anchored along the top edge over the full width with the pivot at the top, so the height set
    // by the fitter extends downwards from there.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    content.AddComponent<VerticalLayoutGroup>().spacing = 8;
    // Sizes the content from its rows: 75 rows of 90 with gaps of 8 come to 75 * 90 + 74 * 8 =
    // 7342 units, far more than the 800 of the list, so there is plenty to scroll.
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    list.AddComponent<ScrollRect>().content = Handle<RectTransform>(&contentRect);
    for (int i = 0; i < kControls; ++i) {
        // Ten places to a line, 100 apart across and 40 down. Control 25 gets x = 5 * 100 - 450 =
        // 50 and y = 900 - 2 * 40 = 820.
        Vector2 at{static_cast<float>((i % 10) * 100 - 450), static_cast<float>(900 - (i / 10) * 40)};
        switch (i % 4) {
            case 0: {
                GameObject& b = Box(root, at, {90, 36});
                b.AddComponent<Image>().cornerRadius = 12;
                b.AddComponent<Button>();
                auto& t = Box(b, {0, 0}, {90, 36}).AddComponent<Text>();
                t.text = "Go " + std::to_string(i);
                t.fontSize = 20;
                break;
            }
            case 1: {
                auto& t = Box(root, at, {90, 36}).AddComponent<Text>();
                // The bold markup makes the text system handle styled runs as well as plain words.
                t.text = "<b>" + std::to_string(i) + "</b> coins and more words";
                t.fontSize = 16;
                break;
            }
            case 2:
                // The name must match the picture that BM_CanvasFrameSoftware adds to its
                // renderer.
                Box(root, at, {36, 36}).AddComponent<Image>().sprite = "coin";
                break;
            default: {
                // Leaves the grid position unused, because the layout group of the content places
                // the rows.
                GameObject& row = Box(content, {0, 0}, {880, 90});
                row.AddComponent<Image>().cornerRadius = 16;
                break;
            }
        }
    }
}

void StartTweens(GameObject& root) {
    for (int i = 0, started = 0; started < kTweens; ++i) {
        // Starts at child 1 to skip the list and wraps round if there are fewer children than
        // tweens. The root has 225 others here, so the 200 tweens each get their own object.
        GameObject& o = *root.GetChild(static_cast<size_t>(1 + i % (root.childCount() - 1)));
        // Odd ones scale and even ones move by 20 units. The scale durations run from 0.4 to 0.46
        // seconds, so those tweens drift out of step instead of all turning in the same frame.
        TweenHandle tween = i % 2 ? Tweens::Scale(o.transform(), 1.1f, 0.4 + 0.01 * (i % 7))
                                  : UiTweens::AnchorPosY(RectTransform::Of(o), RectTransform::Of(o).anchoredPosition().y + 20, 0.5);
        // Endless back-and-forth loops keep the number of live tweens constant however many frames
        // are measured.
        tween.SetLoops(-1, LoopType::Yoyo);
        ++started;
    }
}

// A null target leaves the canvas system without a renderer. A given one must outlive the call,
// which uses it in every frame.
void RunCanvasFrames(benchmark::State& state, FrontEnd* target) {
    Log::SetMuted(true);
    Engine::Get().Reset();
    Application::SetScreenSize({540, 960});
    if (target) CanvasSystem::SetRenderer(&target->GetRenderer());
    SceneManager::RegisterScene("Bench", BuildCanvas);
    SceneManager::LoadScene("Bench", LoadSceneMode::Single);
    // Carries out the queued load; the tweens below need the scene to be active already.
    SceneManager::ApplyPending();
    StartTweens(*SceneManager::GetActiveScene()->FindRoot("Canvas"));
    for (auto _ : state) {
        // The fixed delta gives the same animation steps on a fast and a slow machine.
        Engine::Get().RunFrame(1.0 / 60.0);
        if (target) target->Present();
    }
    state.counters["controls"] = kControls;
    state.counters["tweens"] = kTweens;
    // Takes the renderer away before the caller destroys the target that owns it.
    CanvasSystem::SetRenderer(nullptr);
    Engine::Get().Reset();
    Log::SetMuted(false);
}

// Update, tweens, layout and the walk of the drawing, with a renderer that draws nothing.
void BM_CanvasFrameHeadless(benchmark::State& state) { RunCanvasFrames(state, nullptr); }
BENCHMARK(BM_CanvasFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same frame drawn into pixels by the software renderer.
void BM_CanvasFrameSoftware(benchmark::State& state) {
    std::unique_ptr<FrontEnd> target = CreateHeadlessFrontEnd(540, 960);
    if (!target) {
        state.SkipWithError("no software target");
        return;
    }
    // The icons' picture: a disc of the size the game's icons are drawn at.
    PixelImage coin(128, 128);
    shapes::Paint(coin, shapes::Circle({32, 32}, 28), Color(1, 1, 1, 1), 0.5f);
    // Added before the scene is built and drawn. The pixels are moved, so coin must not be used
    // afterwards.
    target->GetRenderer().Sprites().Add("coin", std::move(coin));
    RunCanvasFrames(state, target.get());
}
BENCHMARK(BM_CanvasFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
