/*
 * Turns pointer, keyboard and focus events into control state, tinted graphics and callbacks.
 * Overrides of a Selectable handler call the base version first, since it settles pressed_ and the
 * tint. Setters that notify compare first, then store, then invoke their callback, so listeners
 * run on a real change and can read the new value.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Seconds for the press shrink to go all the way.
constexpr float kPressSeconds = 0.08f;

}  // namespace

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Otherwise a control disabled in mid-press would show as pressed when enabled again.
    if (!value) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(gameObject()); }

void Selectable::ApplyTint() {
    Graphic* g = target();
    if (!g) return;
    g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::OnPointerDown(PointerEventData*) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData*) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

// Groups above can change at any time, so the state colour is refreshed every frame.
void Selectable::Update() { ApplyTint(); }

void Button::OnPointerDown(PointerEventData* eventData) {
    Selectable::OnPointerDown(eventData);
    if (!pressed_ || pressScale == 1) return;
    // The scale is read only at rest: a second press while the factor is still 0.97 would
    // otherwise take the shrunken scale as the rest scale and leave the button smaller.
    if (factor_ == 1) restScale_ = transform().localScale();
    targetFactor_ = pressScale;
}

void Button::OnPointerUp(PointerEventData* eventData) {
    Selectable::OnPointerUp(eventData);
    targetFactor_ = 1;
}

void Button::OnPointerClick(PointerEventData*) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Update() {
    Selectable::Update();
    if (factor_ == targetFactor_) return;
    // Covers the whole shrink in kPressSeconds whatever its depth: at pressScale 0.95 a frame of
    // 0.016 seconds moves the factor by 0.01, so five frames do it.
    float step = static_cast<float>(Time::unscaledDeltaTime()) * std::abs(1 - pressScale) / kPressSeconds;
    // Min and max land exactly on the target, which the equality test above needs to stop the
    // animation.
    factor_ = factor_ < targetFactor_ ? std::min(targetFactor_, factor_ + step) : std::max(targetFactor_, factor_ - step);
    transform().SetLocalScale(restScale_ * factor_);
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (factor_ != 1) transform().SetLocalScale(restScale_);
    factor_ = targetFactor_ = 1;
}

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    if (Graphic* g = graphic.Get()) g->SetEnabled(value);
}

void Toggle::OnPointerClick(PointerEventData*) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Update() {
    Selectable::Update();
    if (Graphic* g = graphic.Get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

void Slider::Awake() { UpdateVisuals(); }

float Slider::Clamped(float v) const {
    // std::clamp needs ordered bounds, and a slider may run backwards with min_ above max_: a
    // minimum of 10, a maximum of 0 and a value of 3 give a normalized 0.7.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    SetValue(value_);
    // SetValue returns early when the value still fits, yet its place has moved: 5 in 0 to 10 goes
    // from 0.5 to 0.375 when the minimum becomes 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * n); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0, 0}, {n, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handleRect.Get()) handle->SetAnchors({n, 0}, {n, 1});
}

void Slider::SetFromPointer(const PointerEventData* eventData) {
    if (!eventData || !IsInteractable()) return;
    RectTransform& rt = RectTransform::Of(gameObject());
    Vector3 local = transform().InverseTransformPoint(eventData->canvasPosition);
    Rect r = rt.rect();
    if (r.width <= 0) return;
    // r.x is the left edge relative to the pivot: a width of 200 with a centred pivot gives -100,
    // so a local x of 50 is 150 / 200 = 0.75. A drag past either end gives 0 or 1.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData* eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData* eventData) { SetFromPointer(eventData); }

void InputField::SetText(const std::string& value) {
    std::string next = value;
    if (characterLimit > 0) {
        // The limit counts code points while kept counts bytes, so a cut does not split a
        // character: a limit of 2 on "aéb" keeps three bytes.
        size_t kept = 0, count = 0;
        while (kept < next.size()) {
            size_t len = 1;
            while (kept + len < next.size() && (static_cast<unsigned char>(next[kept + len]) & 0xC0) == 0x80) ++len;
            if (++count > static_cast<size_t>(characterLimit)) break;
            kept += len;
        }
        next.resize(kept);
    }
    if (next == text_) return;
    text_ = next;
    onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const { return EventSystem::focus() == static_cast<const ITextInputHandler*>(this); }

void InputField::OnPointerClick(PointerEventData*) {
    if (IsInteractable()) EventSystem::SetFocus(this);
}

void InputField::OnTextInput(const std::string& utf8) { SetText(text_ + utf8); }

void InputField::OnEditKey(EditKey key) {
    if (key == EditKey::Enter) {
        EventSystem::SetFocus(nullptr);
        return;
    }
    if (text_.empty()) return;
    std::string next = text_;
    // Steps back over continuation bytes to the lead byte, so a two-byte letter is removed whole.
    size_t end = next.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(next[end]) & 0xC0) == 0x80) --end;
    next.resize(end);
    SetText(next);
}

void InputField::OnFocusLost() { onEndEdit.Invoke(text_); }

void InputField::Update() {
    Selectable::Update();
    if (Text* label = textComponent.Get()) {
        // What the player typed is shown as typed, never read as markup.
        label->richText = false;
        // Rewritten each frame, which also takes off the caret added on the frame before. The
        // caret shows for the first half of each second and never enters text_.
        label->text = text_;
        if (isFocused() && std::fmod(Time::unscaledTime(), 1.0) < 0.5) label->text += "|";
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !isFocused());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (isFocused()) EventSystem::SetFocus(nullptr);
}

}  // namespace engine
