#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct State {
    Renderer* external = nullptr;
    std::unique_ptr<NullRenderer> standIn;
    Color clear{0, 0, 0, 1};
};

State& S() {
    static State state;
    return state;
}

// The search stops at an enabled canvas, so canvases nested in it are not listed and draw as part
// of its tree. A disabled canvas is passed through, and one beneath it can still be found.
void Collect(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeSelf() || object.isDestroying()) return;
    if (Canvas* c = object.GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;
    }
    for (auto& child : object.children()) Collect(*child, out);
}

// The context comes by value, so a group's alpha reaches this object and its descendants but not
// its siblings.
void DrawNode(GameObject& object, UiDrawContext context) {
    if (!object.activeSelf() || object.isDestroying()) return;
    Shadow* shadow = nullptr;
    bool mask = false;
    // Groups, shadow and mask are gathered before anything is drawn, so their order among the
    // components does not matter. With several enabled shadows the last one is used.
    for (auto& c : object.components()) {
        if (!c->enabled()) continue;
        Component* p = c.get();
        std::uint32_t roles = RolesOf(*p);
        if (roles & kRoleCanvasGroup)
            context.alpha *= static_cast<CanvasGroup*>(p)->alpha;
        else if (roles & kRoleShadow)
            shadow = static_cast<Shadow*>(p);
        else if (roles & kRoleMask)
            mask = true;
    }
    // Alphas multiply down the tree, so nothing below a transparent group shows.
    if (context.alpha <= 0) return;
    if (shadow) shadow->Draw(context);
    // The graphics over the shadow, in component order.
    for (auto& c : object.components())
        if (c->enabled() && (RolesOf(*c) & kRoleGraphic))
            static_cast<Graphic*>(c.get())->Draw(context);
    // The clip starts after the object's own graphics, so it cuts only the children. Both early
    // returns come before this push, which keeps it paired with the pop.
    if (mask) context.renderer.PushClip(context.ScreenRect(RectTransform::Of(object)));
    for (size_t i = 0; i < object.children().size(); ++i) DrawNode(*object.children()[i], context);
    if (mask) context.renderer.PopClip();
}

}  // namespace

void CanvasSystem::EnsureInstalled() {
    // The reset hook leaves this flag set, so the handlers are added once per process.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine& engine = Engine::Get();
    engine.AddPhaseHandler(FramePhase::Input, [] { EventSystem::ProcessQueued(); });
    engine.AddPhaseHandler(FramePhase::Render, [] { RenderFrame(); });
    Engine::AddResetHook([] {
        S().external = nullptr;
        S().clear = {0, 0, 0, 1};
        EventSystem::Reset();
    });
}

std::vector<Canvas*> CanvasSystem::Canvases() {
    std::vector<Canvas*> out;
    std::vector<Scene*> scenes = SceneManager::GetLoadedScenes();
    scenes.push_back(&SceneManager::KeepAliveScene());
    for (Scene* scene : scenes)
        for (size_t i = 0; i < scene->rootObjects().size(); ++i) Collect(*scene->rootObjects()[i], out);
    // The sort must be stable: equal orders keep the order of collection, which puts the
    // keep-alive scene, added last, on top. A scene canvas with a higher sortingOrder still draws
    // over it.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

Renderer& CanvasSystem::renderer() {
    State& s = S();
    if (s.external) return *s.external;
    Vector2 screen = Application::screenSize();
    int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    if (!s.standIn || s.standIn->Width() != w || s.standIn->Height() != h) s.standIn = std::make_unique<NullRenderer>(w, h);
    return *s.standIn;
}

void CanvasSystem::SetRenderer(Renderer* renderer) { S().external = renderer; }

TextMeasurer& CanvasSystem::textMeasurer() { return renderer().Text(); }

void CanvasSystem::SetClearColor(Color color) { S().clear = color; }

void CanvasSystem::LayoutAll() {
    for (Canvas* canvas : Canvases()) LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
}

void CanvasSystem::RenderFrame() {
    Renderer& r = renderer();
    r.BeginFrame(S().clear);
    for (Canvas* canvas : Canvases()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        DrawNode(canvas->gameObject(), UiDrawContext{r, *canvas, 1});
    }
}

}  // namespace engine
