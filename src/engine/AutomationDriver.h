#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/HeadlessDriver.h"
#include "engine/InputEvents.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// Plays the game by object paths, for end-to-end tests in process and for `--automation` over
// stdin. A path is the scene's name and the object names from the root, joined by "/"; a name
// repeated among siblings gets "#i" (its place among the siblings of that name, from 1).
// Taps and drags go through the same hit test as a real pointer; a drag can also be held midway:
// press, move (as often as wanted), release. Keys, typed text and accelerometer readings stand in
// for the phone's.
class AutomationDriver {
public:
    struct ObjectInfo {
        std::string path;
        bool active = false;
        std::vector<std::string> components;
        std::optional<std::string> text;
        bool interactable = false;
        // Window pixels: x, y of the top left corner, width, height.
        Rect rect;
        // The colour of the object's graphic.
        std::optional<Color> color;
        // A label's: whether its lines fit its rectangle at the drawn size, and where they are drawn.
        std::optional<bool> fits;
        std::optional<Rect> drawnRect;
        GameObject* object = nullptr;
    };

    explicit AutomationDriver(double step = 1.0 / 60.0) : driver_(step) {}

    void Frames(int count) { driver_.Frames(count); }
    void Seconds(double seconds) { driver_.Seconds(seconds); }
    std::vector<ObjectInfo> Tree() const;
    // Null, with the reason in error, when no object has that path.
    GameObject* Find(const std::string& path, std::string* error = nullptr) const;
    // Each returns false with the reason in error; the pointer still moves as asked, so a covered
    // or non-interactable target fails without receiving anything.
    bool Tap(const std::string& path, std::string& error);
    bool Drag(const std::string& from, const std::string& to, std::string& error);
    // The pointer goes down on the object's centre and stays down.
    bool Press(const std::string& path, std::string& error);
    // The held pointer moves over the object's centre.
    bool Move(const std::string& path, std::string& error);
    // The held pointer comes up where it is.
    bool Release(std::string& error);
    void KeyBack();
    // A press of an arrow key, seen in the next frame.
    void Key(KeyCode key);
    // Types the text into the focused text field; false when none has the focus.
    bool Type(const std::string& text, std::string& error);
    // Draws the current state and saves it as a PNG through the canvas's renderer.
    bool Screenshot(const std::string& file, std::string& error);

    // One command line in, one JSON line out.
    std::string Execute(const std::string& line);
    bool quit() const { return quit_; }
    // Answers commands from `in` until quit or the end of the input.
    void Run(std::istream& in, std::ostream& out);

    static std::string PathOf(const GameObject& object);
    // The object's rectangle on the screen (a point for an object without one).
    static Rect ScreenRect(const GameObject& object);

private:
    // Nothing when the pointer did not go down; else whether it reached the object.
    std::optional<bool> PressOn(const std::string& path, std::string& error);
    bool Reaches(const GameObject& target, Vector2 point, std::string& error) const;

    HeadlessDriver driver_;
    bool quit_ = false;
    bool held_ = false;
    Vector2 pointer_;
};

}  // namespace engine
