/*
 * Builds each tween from the same parts: a handle to the component as target, a getter for the
 * present value, a setter, the end value and the duration. The getter and setter hold the
 * component by plain reference, so they rely on the tween ending with its target. A new tween here
 * must therefore name as its target the same object its lambdas capture.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

TweenHandle UiTweens::AnchorPos(RectTransform& rect, Vector2 anchoredPosition, double duration) {
    return Tweens::To(Handle<Object>(&rect), [&rect] { return rect.anchoredPosition(); },
                      [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, anchoredPosition, duration);
}

TweenHandle UiTweens::AnchorPosX(RectTransform& rect, float x, double duration) {
    // The setter reads y afresh at each step instead of keeping the starting one, so an AnchorPosY
    // tween or a direct move in y can run beside this one without being undone.
    return Tweens::To(Handle<Object>(&rect), [&rect] { return rect.anchoredPosition().x; },
                      [&rect](float v) { rect.SetAnchoredPosition({v, rect.anchoredPosition().y}); }, x, duration);
}

TweenHandle UiTweens::AnchorPosY(RectTransform& rect, float y, double duration) {
    return Tweens::To(Handle<Object>(&rect), [&rect] { return rect.anchoredPosition().y; },
                      [&rect](float v) { rect.SetAnchoredPosition({rect.anchoredPosition().x, v}); }, y, duration);
}

TweenHandle UiTweens::Color(Graphic& graphic, engine::Color color, double duration) {
    return Tweens::To(Handle<Object>(&graphic), [&graphic] { return graphic.color; },
                      [&graphic](engine::Color c) { graphic.color = c; }, color, duration);
}

TweenHandle UiTweens::Fade(Graphic& graphic, float alpha, double duration) {
    // Writes the alpha channel alone, so the graphic's red, green and blue can change meanwhile. A
    // Color tween writes alpha too, so the two running together on one graphic overwrite each
    // other's alpha.
    return Tweens::To(Handle<Object>(&graphic), [&graphic] { return graphic.color.a; },
                      [&graphic](float a) { graphic.color.a = a; }, alpha, duration);
}

TweenHandle UiTweens::Fade(CanvasGroup& group, float alpha, double duration) {
    return Tweens::To(Handle<Object>(&group), [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; },
                      alpha, duration);
}

TweenHandle UiTweens::Value(Slider& slider, float value, double duration) {
    return Tweens::To(Handle<Object>(&slider), [&slider] { return slider.value(); },
                      [&slider](float v) { slider.SetValue(v); }, value, duration);
}

}  // namespace engine
