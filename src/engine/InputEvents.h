#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    // Escape on a desktop, the system back key on a phone.
    Back,
    // The application lost (paused true) or regained (paused false) the foreground.
    Pause,
    Quit,
    // The drawable area changed; width and height hold its new size in pixels.
    Resized,
    // The mouse wheel turned; scroll holds the steps (y up, x right).
    Wheel,
    // Characters typed while text input is on, as UTF-8.
    TextInput,
    // An editing key while text input is on.
    EditKey,
    // A key the game reads itself, pressed (not repeated).
    KeyDown,
    // The accelerometer's reading of this frame, in g.
    Acceleration,
};

enum class EditKey { Backspace, Enter };

// The keys the game reads as keys rather than text: the arrows (shortcuts of its own).
enum class KeyCode { UpArrow, DownArrow };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    // Pointer events: the position in window pixels and which pointer (0 the mouse, 1 and up touches).
    Vector2 position;
    int pointerId = 0;
    bool paused = false;
    int width = 0, height = 0;
    Vector2 scroll;
    std::string text;
    EditKey key = EditKey::Backspace;
    KeyCode keyCode = KeyCode::UpArrow;
    Vector3 acceleration;
};

}  // namespace engine
