#pragma once

#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Graphic;
class RectTransform;
class Text;

// A control the pointer works: interactable (together with the canvas groups above it), and the
// colour of its target graphic by state, multiplied into that graphic's own colour.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The graphic tinted by state; the object's own graphic when none is set.
    Handle<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTint();
    Graphic* target() const;

    bool interactable_ = true;
    bool pressed_ = false;
};

// Invokes its click callbacks in order when a press is released over it, shrinking a little
// while pressed.
class Button : public Selectable, public IPointerClickHandler {
public:
    Callbacks<> onClick;
    // The scale while pressed, relative to the rest scale; 1 switches the shrink off.
    float pressScale = 0.95f;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void OnPointerClick(PointerEventData* eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Vector3 restScale_ = Vector3::One();
    float factor_ = 1;
    float targetFactor_ = 1;
};

// An on/off switch flipped by a click; its check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;
    Callbacks<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(PointerEventData* eventData) override;

protected:
    void Update() override;

private:
    bool isOn_ = false;
};

// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or
// dragging along it (left to right).
class Slider : public Selectable, public IDragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Callbacks<float> onValueChanged;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;

protected:
    void Awake() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(const PointerEventData* eventData);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
};

// A one-line text entry: a click focuses it, typed text (keyboard text events) is appended,
// Backspace removes the last character and Enter ends the entry.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    Handle<Text> textComponent;
    // Shown while the text is empty.
    Handle<Graphic> placeholder;
    // In characters; 0 is no limit.
    int characterLimit = 0;
    Callbacks<const std::string&> onValueChanged;
    Callbacks<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    bool isFocused() const;

    void OnPointerClick(PointerEventData* eventData) override;
    void OnTextInput(const std::string& utf8) override;
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string text_;
};

}  // namespace engine
