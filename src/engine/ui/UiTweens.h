#pragma once

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

// Tweens of the canvas's own values; each has the component as its target, so it dies with it
// and Tweens::Kill(component) stops it.
class UiTweens {
public:
    static TweenHandle AnchorPos(RectTransform& rect, Vector2 anchoredPosition, double duration);
    static TweenHandle AnchorPosX(RectTransform& rect, float x, double duration);
    static TweenHandle AnchorPosY(RectTransform& rect, float y, double duration);
    static TweenHandle Color(Graphic& graphic, engine::Color color, double duration);
    static TweenHandle Fade(Graphic& graphic, float alpha, double duration);
    static TweenHandle Fade(CanvasGroup& group, float alpha, double duration);
    static TweenHandle Value(Slider& slider, float value, double duration);
};

}  // namespace engine
