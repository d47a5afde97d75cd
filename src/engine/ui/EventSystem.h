#pragma once

#include <functional>
#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/InputEvents.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Graphic;

// One pointer's event as handlers see it. Game code also calls handlers with no data at all
// (a replayed move), so handlers take a pointer that may be null.
struct PointerEventData {
    int pointerId = 0;
    // Window pixels, origin top left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The same point and movement in canvas (world) units, y up.
    Vector3 canvasPosition;
    Vector2 canvasDelta;
    // Wheel steps; positive y scrolls up.
    Vector2 scrollDelta;
    bool dragging = false;
    // The object the pointer went down on, the one receiving the drag, and the one under the pointer.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> pointerCurrentRaycast;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData* eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData* eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData* eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData* eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData* eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData* eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData* eventData) = 0;
};
// Every active component with it hears the back key (Escape, the phone's back button).
class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    virtual void OnBackKey() = 0;
};
// The focused text field: typed text and editing keys go to it.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
};

// Editor-style wiring of an object's pointer events to callback lists.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    Callbacks<PointerEventData*> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData* e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData* e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData* e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(PointerEventData* e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData* e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData* e) override { onEndDrag.Invoke(e); }
};

// Pointer, key and text input for the canvases. Input is queued from any source (the front end,
// the automation driver, a test) and handled in the frame's input phase: a press goes to the
// topmost raycast target under the pointer; each event goes to the first object at or above it
// with a handler for it. The pressed object then gets begin-drag, drag, end-drag and up wherever
// the pointer goes, and a click only when released over it. A press under a canvas group that is
// not interactable reaches nothing.
class EventSystem {
public:
    // Front-end events: pointer, back key, text, editing and game keys (others are ignored here).
    static void Queue(const InputEvent& event);
    static void PointerDown(Vector2 screen, int pointerId = 0);
    static void PointerMove(Vector2 screen, int pointerId = 0);
    static void PointerUp(Vector2 screen, int pointerId = 0);
    // A wheel turn at the last pointer position.
    static void Scroll(Vector2 steps);
    static void BackKey();
    static void TextInput(const std::string& utf8);
    static void EditKeyDown(EditKey key);
    static void KeyDown(KeyCode key);

    // True in the frame whose input phase handled a back key.
    static bool backKeyDown();
    // True in the frame whose input phase handled a press of the key.
    static bool GetKeyDown(KeyCode key);

    // Until the object is destroyed or switched off, presses, wheel turns and the back key reach only
    // it and what lies under it, as for a full-screen ad over every scene; the latest such object wins.
    static void SetModal(GameObject& root);
    // The object that takes the input now, or null.
    static GameObject* modal();

    // The topmost raycast target at a window point, or null.
    static Graphic* Raycast(Vector2 screen);
    static Vector3 ScreenToCanvas(Vector2 screen);

    // Pixels a pressed pointer moves before a drag begins.
    static inline float dragThreshold = 10;

    // The text field receiving typed text; null ends text entry. The front end hears of the change.
    static void SetFocus(ITextInputHandler* handler);
    static ITextInputHandler* focus();
    static void SetTextInputListener(std::function<void(bool active)> listener);

    static void ProcessQueued();
    static void Reset();
};

}  // namespace engine
