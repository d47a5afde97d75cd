/*
 * Stores input as it arrives and turns it into handler calls once a frame. The public entry points
 * append to one queue, and ProcessQueued empties it in arrival order, passing each entry on by
 * kind. A press, release or wheel turn is raycast to the graphic under it; FindHandler then climbs
 * to the object that answers, and Execute calls its handlers. What a pointer pressed is remembered
 * by pointer id from down to up. Objects are held through Handles between steps, because any
 * handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <map>
#include <set>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

enum class Kind { Down, Move, Up, Scroll, Back, Text, Key, Press };

// Which fields count depends on the kind: point is a window position for the pointer kinds but
// wheel steps for Scroll, and keyCode is read only for Press.
struct Queued {
    Kind kind;
    Vector2 point;
    int pointerId = 0;
    std::string text;
    EditKey key = EditKey::Backspace;
    KeyCode keyCode = KeyCode::UpArrow;

    Queued(Kind k, Vector2 p = {}, int id = 0, std::string t = {}, EditKey e = EditKey::Backspace)
        : kind(k), point(p), pointerId(id), text(std::move(t)), key(e) {}
    explicit Queued(KeyCode code) : kind(Kind::Press), keyCode(code) {}
};

struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool eligibleForClick = false;
};

struct State {
    std::vector<Queued> queue;
    std::map<int, PointerState> pointers;
    // Wheel entries carry no position, so HandleScroll aims at the point of the last down, move or
    // up.
    Vector2 lastPosition;
    bool backThisFrame = false;
    std::set<KeyCode> keysThisFrame;
    Handle<Component> focus;
    std::function<void(bool)> textListener;
    std::vector<Handle<GameObject>> modals;
};

State& S() {
    static State state;
    return state;
}

void Enqueue(Queued q) {
    // Input may arrive before any canvas has woken, and without the input phase handler the queue
    // would never be emptied.
    CanvasSystem::EnsureInstalled();
    S().queue.push_back(std::move(q));
}

// Says nothing about the object being active; callers that need that test it themselves.
bool Usable(const Component& c) { return c.enabled() && !c.gameObject().isDestroying(); }

// The first object at or above `start` with an enabled component handling H; none when that
// object sits in a group that is not interactable.
template <class H>
GameObject* FindHandler(GameObject* start) {
    // The nearest enabled handler ends the search even when it yields null. A button in a
    // non-interactable group therefore swallows the press, and a handler further up does not
    // receive it in its place.
    for (GameObject* o = start; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && Usable(*c))
                return o->activeInHierarchy() && CanvasGroup::IsInteractable(*o) ? o : nullptr;
    return nullptr;
}

template <class H, class F>
void Execute(const Handle<GameObject>& target, F&& call) {
    GameObject* o = target.Get();
    if (!o || !o->activeInHierarchy() || o->isDestroying()) return;
    auto components = o->components();
    // Each component is tested just before its call, so a handler that disables a later one on the
    // same object keeps it from being called.
    for (auto& c : components)
        if (auto* h = dynamic_cast<H*>(c.get()); h && Usable(*c)) Engine::SafeInvoke([&] { call(*h); });
}

// Visits objects in drawing order and overwrites best at each hit, so the last graphic to contain
// the point, the topmost, remains. The caller passes the same best through successive canvases for
// the same reason.
void HitNode(GameObject& object, Vector2 point, const Canvas& canvas, bool blocks, Graphic*& best) {
    if (!object.activeSelf() || object.isDestroying()) return;
    std::vector<Graphic*> graphics;
    bool mask = false;
    for (auto& c : object.components()) {
        if (!c->enabled()) continue;
        std::uint32_t roles = RolesOf(*c);
        // Once off, blocks stays off for the whole subtree. The graphics are tested after this
        // loop, so the group also covers those listed before it on the same object.
        if ((roles & kRoleCanvasGroup) && !static_cast<CanvasGroup*>(c.get())->blocksRaycasts) blocks = false;
        if (roles & kRoleMask) mask = true;
        if ((roles & kRoleGraphic) && static_cast<Graphic*>(c.get())->raycastTarget) graphics.push_back(static_cast<Graphic*>(c.get()));
    }
    // A point outside the mask rules out the object's own graphics as well as everything below it.
    if (mask && !canvas.WorldRectToScreen(RectTransform::Of(object).worldRect()).Contains(point)) return;
    if (blocks)
        for (Graphic* g : graphics)
            if (canvas.WorldRectToScreen(g->rectTransform().worldRect()).Contains(point)) best = g;
    for (size_t i = 0; i < object.children().size(); ++i) HitNode(*object.children()[i], point, canvas, blocks, best);
}

Handle<GameObject> HitObject(Vector2 point) {
    Graphic* g = EventSystem::Raycast(point);
    return g ? Handle<GameObject>(&g->gameObject()) : Handle<GameObject>();
}

void Fill(PointerEventData& d, Vector2 point) {
    Vector3 canvasPoint = EventSystem::ScreenToCanvas(point);
    // Both deltas need the old position, so they are taken before it is overwritten. At a scale of
    // 0.5, a move from x 100 to 130 gives a delta of 30 pixels and a canvasDelta of 60 units.
    d.delta = point - d.position;
    d.canvasDelta = canvasPoint.XY() - d.canvasPosition.XY();
    d.position = point;
    d.canvasPosition = canvasPoint;
}

void HandleDown(const Queued& q) {
    PointerState& p = S().pointers[q.pointerId];
    // Starts afresh, so nothing of an earlier press with this id, such as its dragging flag,
    // carries over.
    p = PointerState{};
    PointerEventData& d = p.data;
    d.pointerId = q.pointerId;
    d.position = q.point;
    d.canvasPosition = EventSystem::ScreenToCanvas(q.point);
    d.pressPosition = q.point;
    p.pressed = true;
    p.eligibleForClick = true;
    Handle<GameObject> hit = HitObject(q.point);
    d.pointerCurrentRaycast = hit;
    // A press anywhere but on the focused field ends its text entry.
    if (Component* focused = S().focus.Get()) {
        // Climbing from the hit object means a press on a child of the field keeps the focus. This
        // runs before the return for an empty hit, so a press on nothing also ends text entry.
        GameObject* f = &focused->gameObject();
        bool onFocused = false;
        for (GameObject* o = hit.Get(); o; o = o->parent()) onFocused |= o == f;
        if (!onFocused) EventSystem::SetFocus(nullptr);
    }
    if (!hit) return;
    // An object that handles the down takes the press. Failing that, one that only handles clicks
    // is recorded, without any call, so that HandleUp can match the release against it.
    GameObject* press = FindHandler<IPointerDownHandler>(hit.Get());
    if (press) {
        d.pointerPress = Handle<GameObject>(press);
        Execute<IPointerDownHandler>(d.pointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(&d); });
    } else if (GameObject* click = FindHandler<IPointerClickHandler>(hit.Get())) {
        d.pointerPress = Handle<GameObject>(click);
    }
    // The drag target is looked up separately and may differ from the press: on a button inside a
    // list, the button can hold the press and the list the drag. If the down handler destroyed the
    // hit object, the handle gives null and no drag is set.
    if (GameObject* drag = FindHandler<IDragHandler>(hit.Get())) d.pointerDrag = Handle<GameObject>(drag);
}

void HandleMove(const Queued& q) {
    // Recorded before the pressed test, so a hovering pointer still tells the wheel where to act.
    S().lastPosition = q.point;
    auto it = S().pointers.find(q.pointerId);
    if (it == S().pointers.end() || !it->second.pressed) return;
    PointerState& p = it->second;
    PointerEventData& d = p.data;
    Fill(d, q.point);
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        // Measured in a straight line from the press, not along the path. With the default
        // threshold of 10, a press at (100, 100) moved to (106, 107) is about 9.2 away and waits;
        // (106, 108) is exactly 10 and begins the drag.
        if (Vector2::Distance(q.point, d.pressPosition) < EventSystem::dragThreshold) return;
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(&d); });
        // A drag taken over by another object (a list under a button) cancels the press.
        if (d.pointerPress && !(d.pointerPress == d.pointerDrag)) {
            Execute<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(&d); });
            // With this cleared, HandleUp sends neither a second up nor a click. When one object
            // holds both press and drag, this branch is skipped and releasing over it still
            // clicks.
            d.pointerPress = nullptr;
            p.eligibleForClick = false;
        }
    }
    // The move that begins the drag also delivers the first OnDrag, after OnBeginDrag.
    Execute<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(&d); });
}

void HandleUp(const Queued& q) {
    S().lastPosition = q.point;
    auto it = S().pointers.find(q.pointerId);
    if (it == S().pointers.end() || !it->second.pressed) return;
    // Copied out and erased before any handler runs, so the event data stays valid even if a
    // handler clears the pointer map through Reset.
    PointerState state = it->second;
    S().pointers.erase(it);
    PointerEventData& d = state.data;
    Fill(d, q.point);
    Handle<GameObject> hit = HitObject(q.point);
    d.pointerCurrentRaycast = hit;
    if (d.pointerPress) {
        Execute<IPointerUpHandler>(d.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(&d); });
        // Looked up after the up handlers have run, so an object they switched off gets no click.
        // The release must lead to the very object that took the press.
        GameObject* clickTarget = hit ? FindHandler<IPointerClickHandler>(hit.Get()) : nullptr;
        if (state.eligibleForClick && clickTarget && clickTarget == d.pointerPress.Get())
            Execute<IPointerClickHandler>(d.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(&d); });
    }
    // Comes last, and wherever the pointer was released: a drag that began gets its end after any
    // up and click.
    if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(&d); });
}

void HandleScroll(const Queued& q) {
    Handle<GameObject> hit = HitObject(S().lastPosition);
    if (!hit) return;
    GameObject* target = FindHandler<IScrollHandler>(hit.Get());
    if (!target) return;
    PointerEventData d;
    d.position = S().lastPosition;
    d.canvasPosition = EventSystem::ScreenToCanvas(d.position);
    d.scrollDelta = q.point;
    d.pointerCurrentRaycast = hit;
    Execute<IScrollHandler>(Handle<GameObject>(target), [&](IScrollHandler& h) { h.OnScroll(&d); });
}

// Only gathers handles and calls nothing, so back handlers are free to change the tree without
// disturbing this walk.
void CollectBackHandlers(GameObject& object, std::vector<Handle<Component>>& out) {
    if (!object.activeSelf() || object.isDestroying()) return;
    for (auto& c : object.components())
        if (dynamic_cast<IBackKeyHandler*>(c.get()) && c->enabled()) out.emplace_back(c.get());
    for (auto& child : object.children()) CollectBackHandlers(*child, out);
}

void HandleBack() {
    S().backThisFrame = true;
    std::vector<Handle<Component>> handlers;
    if (GameObject* modal = EventSystem::modal()) {
        CollectBackHandlers(*modal, handlers);
    } else {
        std::vector<Scene*> scenes = SceneManager::GetLoadedScenes();
        scenes.push_back(&SceneManager::KeepAliveScene());
        for (Scene* scene : scenes)
            for (auto& root : scene->rootObjects()) CollectBackHandlers(*root, handlers);
    }
    for (auto& h : handlers)
        if (Component* c = h.Get(); c && c->isActiveAndEnabled())
            Engine::SafeInvoke([&] { dynamic_cast<IBackKeyHandler*>(c)->OnBackKey(); });
}

// A cast of null gives null, so callers need a single test for both no focus and a focused field
// that is gone.
ITextInputHandler* FocusedHandler() { return dynamic_cast<ITextInputHandler*>(S().focus.Get()); }

}  // namespace

void EventSystem::Queue(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PointerDown:
            PointerDown(e.position, e.pointerId);
            break;
        case InputEventType::PointerMove:
            PointerMove(e.position, e.pointerId);
            break;
        case InputEventType::PointerUp:
            PointerUp(e.position, e.pointerId);
            break;
        case InputEventType::Back:
            BackKey();
            break;
        case InputEventType::Wheel:
            Scroll(e.scroll);
            break;
        case InputEventType::TextInput:
            TextInput(e.text);
            break;
        case InputEventType::EditKey:
            EditKeyDown(e.key);
            break;
        case InputEventType::KeyDown:
            KeyDown(e.keyCode);
            break;
        default:
            break;
    }
}

void EventSystem::PointerDown(Vector2 screen, int pointerId) { Enqueue(Queued(Kind::Down, screen, pointerId)); }
void EventSystem::PointerMove(Vector2 screen, int pointerId) { Enqueue(Queued(Kind::Move, screen, pointerId)); }
void EventSystem::PointerUp(Vector2 screen, int pointerId) { Enqueue(Queued(Kind::Up, screen, pointerId)); }
void EventSystem::Scroll(Vector2 steps) { Enqueue(Queued(Kind::Scroll, steps)); }
void EventSystem::BackKey() { Enqueue(Queued(Kind::Back)); }
void EventSystem::TextInput(const std::string& utf8) { Enqueue(Queued(Kind::Text, {}, 0, utf8)); }
void EventSystem::EditKeyDown(EditKey key) { Enqueue(Queued(Kind::Key, {}, 0, {}, key)); }
void EventSystem::KeyDown(KeyCode key) { Enqueue(Queued(key)); }

bool EventSystem::backKeyDown() { return S().backThisFrame; }
bool EventSystem::GetKeyDown(KeyCode key) { return S().keysThisFrame.count(key) > 0; }

Graphic* EventSystem::Raycast(Vector2 screen) {
    Graphic* best = nullptr;
    if (GameObject* root = modal()) {
        // The walk starts partway down a tree, so the groups above the modal root have to be asked
        // first. A modal object with no canvas at or above it leaves nothing to hit.
        if (Canvas* canvas = Canvas::Of(*root)) HitNode(*root, screen, *canvas, CanvasGroup::BlocksRaycasts(*root), best);
        return best;
    }
    for (Canvas* canvas : CanvasSystem::Canvases()) HitNode(canvas->gameObject(), screen, *canvas, true, best);
    return best;
}

void EventSystem::SetModal(GameObject& root) {
    CanvasSystem::EnsureInstalled();
    S().modals.emplace_back(&root);
}

GameObject* EventSystem::modal() {
    auto& modals = S().modals;
    // Destroyed entries go for good, which also makes the dereference below valid. Inactive ones
    // stay listed and take the input again if switched back on.
    std::erase_if(modals, [](const Handle<GameObject>& h) { return !h || h->isDestroying(); });
    for (auto it = modals.rbegin(); it != modals.rend(); ++it)
        if ((*it)->activeInHierarchy()) return it->Get();
    return nullptr;
}

Vector3 EventSystem::ScreenToCanvas(Vector2 screen) {
    auto canvases = CanvasSystem::Canvases();
    // Uses the canvas drawn first, whichever one lies under the point. With no canvas at all, the
    // default reference area centred on the origin stands in.
    if (!canvases.empty()) return canvases.front()->ScreenToWorld(screen);
    return CanvasScaler{}.ScreenToWorld(screen, Application::screenSize());
}

void EventSystem::SetFocus(ITextInputHandler* handler) {
    ITextInputHandler* old = FocusedHandler();
    if (old == handler) return;
    // The handle needs a Component, hence the cast across from the interface. It is set before
    // OnFocusLost, so a call to focus() from there already gives the new field.
    S().focus = handler ? Handle<Component>(dynamic_cast<Component*>(handler)) : Handle<Component>();
    if (old) Engine::SafeInvoke([&] { old->OnFocusLost(); });
    if (S().textListener) S().textListener(handler != nullptr);
}

ITextInputHandler* EventSystem::focus() { return FocusedHandler(); }

void EventSystem::SetTextInputListener(std::function<void(bool)> listener) { S().textListener = std::move(listener); }

void EventSystem::ProcessQueued() {
    State& s = S();
    s.backThisFrame = false;
    s.keysThisFrame.clear();
    std::vector<Queued> queue;
    // Handlers may queue more input while this batch runs; it lands in the emptied member and
    // waits for the next call, leaving the loop below undisturbed.
    queue.swap(s.queue);
    for (const Queued& q : queue) {
        switch (q.kind) {
            case Kind::Down:
                s.lastPosition = q.point;
                HandleDown(q);
                break;
            case Kind::Move:
                HandleMove(q);
                break;
            case Kind::Up:
                HandleUp(q);
                break;
            case Kind::Scroll:
                HandleScroll(q);
                break;
            case Kind::Back:
                HandleBack();
                break;
            case Kind::Text:
                // The focus is looked up for each entry, so text that follows a focus change in
                // the same batch goes to the new field.
                if (ITextInputHandler* h = FocusedHandler()) Engine::SafeInvoke([&] { h->OnTextInput(q.text); });
                break;
            case Kind::Key:
                if (ITextInputHandler* h = FocusedHandler()) Engine::SafeInvoke([&] { h->OnEditKey(q.key); });
                break;
            case Kind::Press:
                // A game key calls no handler; it is kept for GetKeyDown to report until the next
                // call clears the set.
                s.keysThisFrame.insert(q.keyCode);
                break;
        }
    }
}

// Run by the engine reset hook. Presses, drags and focus are dropped silently, with no up,
// end-drag or OnFocusLost call, and lastPosition keeps its value.
void EventSystem::Reset() {
    State& s = S();
    s.queue.clear();
    s.pointers.clear();
    s.backThisFrame = false;
    s.keysThisFrame.clear();
    s.focus = nullptr;
    s.textListener = nullptr;
    s.modals.clear();
}

}  // namespace engine
