#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class RectTransform;

// Fits a portrait reference area into the window: one canvas unit is `scale` pixels, chosen so
// the whole reference area shows (matching width or height, whichever is tighter), centred with
// bars on the other axis.
struct CanvasScaler {
    Vector2 referenceResolution{1080, 1920};

    float ScaleFactor(Vector2 screen) const;
    // The window pixels the reference area covers (y down, origin top left).
    Rect ScreenArea(Vector2 screen) const;
    // Between world points and window pixels, for a canvas centred on `centre`.
    Vector2 WorldToScreen(Vector3 world, Vector2 screen, Vector3 centre = {}) const;
    Vector3 ScreenToWorld(Vector2 point, Vector2 screen, Vector3 centre = {}) const;
};

// The root of a UI tree. Its rectangle is the reference area, centred on the world origin; canvas
// units are world units, so sizes and distances mean the same at every window size. Canvases are
// drawn in the order of their sortingOrder, and in scene load order among equals.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasScaler scaler;

    RectTransform& rectTransform() const;
    // The canvas an object draws on: the nearest one at or above it.
    static Canvas* Of(const GameObject& object);

    // World (canvas) points and window pixels at the current screen size.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    Rect WorldRectToScreen(Rect world) const;
    float scaleFactor() const;
    // The screen's safe area (Application::safeArea, window pixels) in world units, clipped to the canvas.
    Rect safeAreaRect() const;

protected:
    void Awake() override;
};

// Alpha, interactable and raycast blocking for an object and everything under it; nested groups
// multiply their alphas, and either flag off anywhere above switches it off below.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The flags and alpha in effect for an object, from every enabled group at or above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

// Clips the drawing and the pointer hits of everything under the object to its rectangle.
class RectMask2D : public Component {};

}  // namespace engine
