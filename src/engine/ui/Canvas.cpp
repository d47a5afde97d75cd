/*
 * Converts between canvas units and window pixels, and works out what an object inherits from the
 * canvas and groups above it. CanvasScaler does the arithmetic on sizes passed to it; Canvas
 * supplies the current screen size and its own transform's position. The CanvasGroup queries climb
 * from the object to the root on each call and keep no result, so a changed flag or parent takes
 * effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// With the default 1080 by 1920 reference, a 540 by 1200 window gives min(0.5, 0.625) = 0.5. A
// screen side of zero gives 0, which ScreenToWorld has to catch before dividing.
float CanvasScaler::ScaleFactor(Vector2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Rect CanvasScaler::ScreenArea(Vector2 screen) const {
    float s = ScaleFactor(screen);
    float w = referenceResolution.x * s, h = referenceResolution.y * s;
    return {(screen.x - w) / 2, (screen.y - h) / 2, w, h};
}

Vector2 CanvasScaler::WorldToScreen(Vector3 world, Vector2 screen, Vector3 centre) const {
    Rect area = ScreenArea(screen);
    float s = ScaleFactor(screen);
    // World y points up and window y down, hence the minus: with the centre at the origin and a
    // 540 by 1200 window, world (100, 200) lands at (320, 500).
    return {area.x + area.width / 2 + (world.x - centre.x) * s, area.y + area.height / 2 - (world.y - centre.y) * s};
}

Vector3 CanvasScaler::ScreenToWorld(Vector2 point, Vector2 screen, Vector3 centre) const {
    Rect area = ScreenArea(screen);
    float s = ScaleFactor(screen);
    if (s <= 0) return centre;
    return {centre.x + (point.x - area.x - area.width / 2) / s, centre.y - (point.y - area.y - area.height / 2) / s, 0};
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::Awake() {
    RectTransform& rect = rectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // Copied once here, while ScaleFactor reads the scaler on each call, so code that changes the
    // reference later has to resize the rectangle too.
    rect.SetSizeDelta(scaler.referenceResolution);
    CanvasSystem::EnsureInstalled();
}

float Canvas::scaleFactor() const { return scaler.ScaleFactor(Application::screenSize()); }

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    return scaler.WorldToScreen(world, Application::screenSize(), transform().position());
}

Vector3 Canvas::ScreenToWorld(Vector2 point) const {
    return scaler.ScreenToWorld(point, Application::screenSize(), transform().position());
}

Rect Canvas::WorldRectToScreen(Rect world) const {
    // The window's top left is the world rectangle's left edge at its greatest y, so the corners
    // are taken crosswise.
    Vector2 a = WorldToScreen({world.x, world.y + world.height, 0});
    Vector2 b = WorldToScreen({world.x + world.width, world.y, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect Canvas::safeAreaRect() const {
    Rect safe = Application::safeArea();
    Vector3 a = ScreenToWorld({safe.x, safe.y + safe.height});
    Vector3 b = ScreenToWorld({safe.x + safe.width, safe.y});
    Rect canvas = rectTransform().worldRect();
    float x0 = std::max(a.x, canvas.x), y0 = std::max(a.y, canvas.y);
    float x1 = std::min(b.x, canvas.x + canvas.width), y1 = std::min(b.y, canvas.y + canvas.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {
// The object's enabled group, found by role: these walks run for every button every frame.
const CanvasGroup* EnabledGroupOf(const GameObject& object) {
    // The first group found settles it: a disabled one counts as none for this object, and the
    // callers' climb goes on to the parent.
    for (auto& c : object.components())
        if (RolesOf(*c) & kRoleCanvasGroup) return c->enabled() ? static_cast<const CanvasGroup*>(c.get()) : nullptr;
    return nullptr;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* g = EnabledGroupOf(*o)) alpha *= g->alpha;
    return alpha;
}

// FindHandler asks this about the object with the handler, so a group lying between that object
// and the graphic hit has no say.
bool CanvasGroup::IsInteractable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* g = EnabledGroupOf(*o); g && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* g = EnabledGroupOf(*o); g && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
