#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class RectTransform;
class Renderer;

// What a graphic draws with: the renderer, the canvas mapping to window pixels, the alpha of the
// canvas groups above it.
struct UiDrawContext {
    Renderer& renderer;
    const Canvas& canvas;
    float alpha = 1;

    // The axis-aligned window rectangle of a UI rectangle.
    Rect ScreenRect(const RectTransform& rect) const;
};

// A drawn UI element: a colour and whether it catches the pointer.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // A selectable multiplies its state colour (normal, pressed, disabled) in without touching `color`.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour drawn: `color` times the tint, its alpha times the groups' alpha.
    Color DrawColor(Color base, float groupAlpha) const;

    virtual void Draw(UiDrawContext& context) = 0;

protected:
    void Awake() override;

private:
    Color tint_{1, 1, 1, 1};
};

// A rectangle in a flat colour with rounded corners and an optional outline, or a sprite by id
// tinted by the colour.
class Image : public Graphic {
public:
    std::string sprite;
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    void Draw(UiDrawContext& context) override;
};

// A soft drop shadow drawn under the object's graphic, following its rounded corners.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.18f};
    // Canvas units; y-up, so a shadow below has a negative y.
    Vector2 effectDistance{0, -8};
    float softness = 24;

    void Draw(UiDrawContext& context);
};

}  // namespace engine
