/*
 * Drives the game through object paths and text commands. Execute parses one line, calls the
 * matching method and wraps the outcome in one line of JSON; Run repeats that over a stream. Paths
 * are built by Segments and its wrappers for listing, lookup and reporting alike, so a path from
 * Tree can be given to Find while the hierarchy stays the same. Pointer actions share held_ and
 * pointer_: PressOn puts the pointer down, Move needs it down, and Release lifts it. Input methods
 * run frames afterwards so the game can react.
 */
#include "engine/AutomationDriver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/Accelerometer.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Each step of a move takes one frame, so a move lasts six frames.
constexpr int kDragSteps = 6;

// The keep-alive scene is listed last, and left out while it has no roots.
std::vector<Scene*> Scenes() {
    std::vector<Scene*> scenes = SceneManager::GetLoadedScenes();
    Scene& keep = SceneManager::KeepAliveScene();
    if (!keep.rootObjects().empty()) scenes.push_back(&keep);
    return scenes;
}

// Path segments of a list of siblings, "#i" added where a name repeats.
template <class List, class NameOf>
std::vector<std::string> Segments(const List& list, NameOf nameOf) {
    // Totals come first, so the first of several equal names is numbered too: A, B, A becomes A#1,
    // B, A#2.
    std::map<std::string, int> total, seen;
    for (auto& item : list) ++total[nameOf(item)];
    std::vector<std::string> out;
    for (auto& item : list) {
        const std::string& name = nameOf(item);
        out.push_back(total[name] > 1 ? name + "#" + std::to_string(++seen[name]) : name);
    }
    return out;
}

std::vector<std::string> SceneSegments(const std::vector<Scene*>& scenes) {
    return Segments(scenes, [](Scene* s) -> const std::string& { return s->name(); });
}

std::vector<std::string> ChildSegments(const std::vector<std::shared_ptr<GameObject>>& list) {
    return Segments(list, [](const std::shared_ptr<GameObject>& o) -> const std::string& { return o->name(); });
}

// A trailing slash adds no part, but a doubled one does: "Main/A/" gives Main and A, while
// "Main//A" has an empty part in the middle that is looked up as a name.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/')) parts.push_back(part);
    return parts;
}

// An inactive object is not interactable whatever its components say. A Selectable answers for
// itself; anything else depends on the canvas groups.
bool Interactable(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (auto* s = o.GetComponent<Selectable>()) return s->IsInteractable();
    return CanvasGroup::IsInteractable(o);
}

std::optional<std::string> TextOf(const GameObject& o) {
    if (auto* t = o.GetComponent<Text>()) return t->text;
    if (auto* f = o.GetComponent<InputField>()) return f->text();
    return std::nullopt;
}

// A label's lines on the screen: its rectangle there, scaled from units as it is drawn.
Rect DrawnRect(Text& text, Rect screen) {
    Vector2 room = text.rectTransform().size();
    Rect lines = text.LinesRect();
    // Pixels per unit on each axis: a label 100 units wide that covers 200 pixels scales by 2. An
    // axis without size gets 0 instead of a division by zero.
    float sx = room.x > 0 ? screen.width / room.x : 0, sy = room.y > 0 ? screen.height / room.y : 0;
    return {screen.x + lines.x * sx, screen.y + lines.y * sy, lines.width * sx, lines.height * sy};
}

void Visit(const GameObject& o, const std::string& path, std::vector<AutomationDriver::ObjectInfo>& out) {
    // Leaves out the whole subtree of an object being destroyed.
    if (o.isDestroying()) return;
    AutomationDriver::ObjectInfo info;
    info.path = path;
    info.active = o.activeInHierarchy();
    for (auto& c : o.components()) info.components.push_back(c->KindName());
    info.text = TextOf(o);
    info.interactable = Interactable(o);
    info.rect = AutomationDriver::ScreenRect(o);
    if (auto* graphic = o.GetComponent<Graphic>()) info.color = graphic->color;
    if (auto* text = o.GetComponent<Text>()) {
        info.fits = text->Fits();
        info.drawnRect = DrawnRect(*text, info.rect);
    }
    info.object = const_cast<GameObject*>(&o);
    out.push_back(std::move(info));
    // Names are made from the full list, including children being destroyed, as Find and PathOf
    // do. With two children called Coin and the first one going, the other is still listed as
    // Coin#2.
    auto names = ChildSegments(o.children());
    for (size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i], path + "/" + names[i], out);
}

// True when either object is the other or an ancestor of it. A tap on a button thus counts when
// the hit lands on the label inside it, but not when it lands on a sibling.
bool SameBranch(const GameObject& a, const GameObject& b) {
    for (const GameObject* o = &a; o; o = o->parent())
        if (o == &b) return true;
    for (const GameObject* o = &b; o; o = o->parent())
        if (o == &a) return true;
    return false;
}

// Nothing for a negative, fractional or too large count, or NaN.
std::optional<int> WholeCount(double n) {
    // Written as a negated range test so that NaN, which fails both comparisons, is refused. It
    // has to come before the cast, which is undefined for a value that does not fit an int.
    if (!(n >= 0 && n <= INT_MAX) || n != std::floor(n)) return std::nullopt;
    return static_cast<int>(n);
}

// "#RRGGBB", with "AA" after it when the colour is not opaque.
std::string HexOf(Color c) {
    // Clamped first so that a component above 1 still fits two hex digits; 0.5 becomes 128,
    // printed as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Room for "#", eight hex digits and the terminator.
    char text[10];
    int alpha = byte(c.a);
    if (alpha == 255)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), alpha);
    return text;
}

// The text after the command word, with "\n", "\t" and "\\" standing for a line break, a tab
// and a backslash, so one command line can carry them.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A backslash before any other character stays as it is. The pair is consumed together, so
        // two backslashes followed by n give one backslash and an n, not a line break.
        if (text[i] == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Answer(bool ok, const std::string& error) {
    nlohmann::ordered_json j;
    j["ok"] = ok;
    if (!ok) j["error"] = error;
    // Without the replace handler, dump throws on text that is not valid UTF-8. The indent of -1
    // keeps the answer on one line, as the protocol needs.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// Climbs from the object to its root, putting each name in front of those already found, then adds
// the scene's segment.
std::string AutomationDriver::PathOf(const GameObject& object) {
    std::vector<std::string> parts;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // A root has no parent, so its siblings are the scene's roots.
        const auto& siblings = o->parent() ? o->parent()->children() : o->scene()->rootObjects();
        auto names = ChildSegments(siblings);
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == o) parts.insert(parts.begin(), names[i]);
    }
    auto scenes = Scenes();
    auto sceneNames = SceneSegments(scenes);
    // The plain scene name stands if the scene is not among those listed; otherwise the loop
    // replaces it with the numbered one.
    std::string path = object.scene() ? object.scene()->name() : "";
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == object.scene()) path = sceneNames[i];
    for (auto& p : parts) path += "/" + p;
    return path;
}

Rect AutomationDriver::ScreenRect(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    auto toScreen = [&](Vector3 world) {
        // An object outside any canvas is placed by a default scaler at the current screen size.
        return canvas ? canvas->WorldToScreen(world) : CanvasScaler{}.WorldToScreen(world, Application::screenSize());
    };
    if (RectTransform* rt = object.transform().rectTransform()) {
        Rect w = rt->worldRect();
        // World y grows upwards and screen y downwards, so the top left corner on screen is the
        // one at y + height. Two opposite corners are enough to give position and size.
        Vector2 a = toScreen({w.x, w.y + w.height, 0}), b = toScreen({w.x + w.width, w.y, 0});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    Vector2 p = toScreen(object.transform().position());
    return {p.x, p.y, 0, 0};
}

// Depth first, with each object ahead of its children and the scenes in the order of Scenes().
std::vector<AutomationDriver::ObjectInfo> AutomationDriver::Tree() const {
    std::vector<ObjectInfo> out;
    auto scenes = Scenes();
    auto sceneNames = SceneSegments(scenes);
    for (size_t s = 0; s < scenes.size(); ++s) {
        auto& roots = scenes[s]->rootObjects();
        auto names = ChildSegments(roots);
        for (size_t i = 0; i < roots.size(); ++i) Visit(*roots[i], sceneNames[s] + "/" + names[i], out);
    }
    return out;
}

// Walks down one level of children for each segment. For "Main/Menu/Play" it picks the scene Main,
// then Menu among its roots, then Play among Menu's children.
GameObject* AutomationDriver::Find(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& why) -> GameObject* {
        if (error) *error = why;
        return nullptr;
    };
    auto parts = Split(path);
    // A scene's name alone names no object, so at least two parts are needed.
    if (parts.size() < 2) return fail(Format("'{0}' is no object path: it needs the scene's name and an object's", path));
    auto scenes = Scenes();
    auto sceneNames = SceneSegments(scenes);
    Scene* scene = nullptr;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (sceneNames[i] == parts[0]) scene = scenes[i];
    if (!scene) return fail(Format("No loaded scene is called '{0}'", parts[0]));
    const std::vector<std::shared_ptr<GameObject>>* level = &scene->rootObjects();
    GameObject* found = nullptr;
    std::string walked = parts[0];
    for (size_t p = 1; p < parts.size(); ++p) {
        auto names = ChildSegments(*level);
        found = nullptr;
        // An object being destroyed keeps its number among its siblings but cannot be found.
        for (size_t i = 0; i < level->size(); ++i)
            if (names[i] == parts[p] && !(*level)[i]->isDestroying()) found = (*level)[i].get();
        // The message names the deepest part that was found, which shows where the path went
        // wrong.
        if (!found) return fail(Format("'{0}' has no object '{1}'", walked, parts[p]));
        walked += "/" + parts[p];
        level = &found->children();
    }
    return found;
}

// Tests both that the pointer lands on the target's branch and that the target accepts input. It
// only reads, so the caller decides whether to press anyway.
bool AutomationDriver::Reaches(const GameObject& target, Vector2 point, std::string& error) const {
    Graphic* hit = EventSystem::Raycast(point);
    if (!hit || !SameBranch(hit->gameObject(), target)) {
        error = Format("The pointer at ({0}, {1}) finds {2}, not {3}", point.x, point.y,
                       hit ? PathOf(hit->gameObject()) : std::string("nothing"), PathOf(target));
        return false;
    }
    if (!Interactable(target)) {
        error = Format("{0} is not interactable", PathOf(target));
        return false;
    }
    return true;
}

bool AutomationDriver::Tap(const std::string& path, std::string& error) {
    std::optional<bool> reached = PressOn(path, error);
    // Empty means the pointer never went down, so there is nothing to lift. A false result still
    // has a held pointer, which must come up before returning.
    if (!reached) return false;
    // A separate string, so the release cannot overwrite the reason PressOn gave.
    std::string released;
    Release(released);
    return *reached;
}

bool AutomationDriver::Drag(const std::string& from, const std::string& to, std::string& error) {
    // Both paths are checked before the press, so a mistyped destination fails without touching
    // the game.
    if (!Find(from, &error) || !Find(to, &error)) return false;
    std::optional<bool> reached = PressOn(from, error);
    if (!reached) return false;
    std::string moved;
    // Looks the destination up again, since the frame after the press may have changed the scene.
    Move(to, moved);
    Release(moved);
    return *reached;
}

// False covers both a press that was refused and one that landed elsewhere. In the second case the
// pointer is down and needs a release before the next press.
bool AutomationDriver::Press(const std::string& path, std::string& error) { return PressOn(path, error).value_or(false); }

std::optional<bool> AutomationDriver::PressOn(const std::string& path, std::string& error) {
    // There is one pointer, so a second press would lose track of the first.
    if (held_) {
        error = "The pointer is still held: 'release' it first";
        return std::nullopt;
    }
    GameObject* target = Find(path, &error);
    if (!target) return std::nullopt;
    if (!target->activeInHierarchy()) {
        error = Format("{0} is not active", path);
        return std::nullopt;
    }
    pointer_ = ScreenRect(*target).Center();
    // Tested before the events are sent, because the press and its frame may move, cover or
    // destroy the target. Its result is kept rather than acted on: the press goes ahead even when
    // something else is hit.
    bool reached = Reaches(*target, pointer_, error);
    EventSystem::PointerMove(pointer_);
    EventSystem::PointerDown(pointer_);
    held_ = true;
    Frames(1);
    return reached;
}

bool AutomationDriver::Move(const std::string& path, std::string& error) {
    GameObject* target = Find(path, &error);
    if (!target) return false;
    if (!held_) {
        error = "No pointer is held: 'press' an object first";
        return false;
    }
    // The end point is taken once, so the pointer does not follow a target that moves during the
    // drag.
    Vector2 start = pointer_, end = ScreenRect(*target).Center();
    for (int i = 1; i <= kDragSteps; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. From x 0 to 60
        // the pointer visits 10, 20 and so on up to 60. Storing it in pointer_ lets a later move
        // or release carry on from there.
        pointer_ = start + (end - start) * (static_cast<float>(i) / kDragSteps);
        EventSystem::PointerMove(pointer_);
        Frames(1);
    }
    return true;
}

bool AutomationDriver::Release(std::string& error) {
    if (!held_) {
        error = "No pointer is held: 'press' an object first";
        return false;
    }
    // Sent at the last position moved to, before the flag is cleared and a frame runs.
    EventSystem::PointerUp(pointer_);
    held_ = false;
    Frames(1);
    return true;
}

void AutomationDriver::KeyBack() {
    EventSystem::BackKey();
    Frames(1);
}

void AutomationDriver::Key(KeyCode key) {
    EventSystem::KeyDown(key);
    Frames(1);
}

bool AutomationDriver::Type(const std::string& text, std::string& error) {
    if (!EventSystem::focus()) {
        error = "No text field has the focus: tap one first";
        return false;
    }
    EventSystem::TextInput(text);
    Frames(1);
    return true;
}

bool AutomationDriver::Screenshot(const std::string& file, std::string& error) {
    // Draws without running a frame, so the picture shows the state as the last command left it.
    CanvasSystem::RenderFrame();
    if (!CanvasSystem::renderer().SavePng(file)) {
        error = Format("Could not save a screenshot to {0} (it needs the software renderer and a writable file)", file);
        return false;
    }
    return true;
}

// Splits the line at whitespace: the first word is the command, the rest its arguments. A path
// with a space in it therefore counts as two arguments and is refused by the commands that take
// one path.
std::string AutomationDriver::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    auto need = [&](size_t n) { return args.size() == n; };
    std::string error;
    auto number = [&](const std::string& text, double& out) {
        auto r = std::from_chars(text.data(), text.data() + text.size(), out);
        // The whole word has to be used up, so "5x" is refused rather than read as 5.
        return r.ec == std::errc() && r.ptr == text.data() + text.size();
    };
    if (command == "frames" || command == "seconds") {
        double n = 0;
        // Stays empty for a missing, malformed or out-of-range number, so all of these end in the
        // errors below.
        std::optional<int> count;
        if (need(1) && number(args[0], n)) count = command == "frames" ? WholeCount(n) : driver_.FramesFor(n);
        if (count) {
            Frames(*count);
            return Answer(true, "");
        }
        if (command == "frames") return Answer(false, Format("'frames' needs one whole number of frames from 0 to {0}", INT_MAX));
        // The limit is the largest frame count times the step: at 1/60 of a second it prints as
        // 35791394.
        return Answer(false, Format("'seconds' needs one number of seconds from 0 to {0}",
                                    static_cast<long long>(INT_MAX * driver_.step())));
    }
    if (command == "tree") {
        nlohmann::ordered_json objects = nlohmann::ordered_json::array();
        for (auto& o : Tree()) {
            nlohmann::ordered_json j;
            j["path"] = o.path;
            j["active"] = o.active;
            j["components"] = o.components;
            // Optional values are left out of the object when it has none, rather than written as
            // null.
            if (o.text) j["text"] = *o.text;
            j["interactable"] = o.interactable;
            j["rect"] = {o.rect.x, o.rect.y, o.rect.width, o.rect.height};
            if (o.color) j["color"] = HexOf(*o.color);
            if (o.fits) j["fits"] = *o.fits;
            if (o.drawnRect) j["drawnRect"] = {o.drawnRect->x, o.drawnRect->y, o.drawnRect->width, o.drawnRect->height};
            objects.push_back(std::move(j));
        }
        nlohmann::ordered_json answer;
        answer["ok"] = true;
        answer["objects"] = std::move(objects);
        return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    if (command == "tap") {
        if (!need(1)) return Answer(false, "'tap' needs one object path");
        // Answer takes error by reference, so it sees what Tap wrote whichever argument is
        // evaluated first.
        return Answer(Tap(args[0], error), error);
    }
    if (command == "drag") {
        if (!need(2)) return Answer(false, "'drag' needs two object paths");
        return Answer(Drag(args[0], args[1], error), error);
    }
    if (command == "press" || command == "move") {
        if (!need(1)) return Answer(false, Format("'{0}' needs one object path", command));
        return Answer(command == "press" ? Press(args[0], error) : Move(args[0], error), error);
    }
    if (command == "release") {
        if (!need(0)) return Answer(false, "'release' takes nothing after it");
        return Answer(Release(error), error);
    }
    if (command == "key") {
        if (need(1) && args[0] == "back")
            KeyBack();
        else if (need(1) && (args[0] == "up" || args[0] == "down"))
            Key(args[0] == "up" ? KeyCode::UpArrow : KeyCode::DownArrow);
        else
            return Answer(false, "'key' knows 'key back', 'key up' and 'key down'");
        return Answer(true, "");
    }
    if (command == "type") {
        // The text is the rest of the line, spaces and all, after one space.
        size_t from = line.find(command) + command.size() + 1;
        // A line with nothing after the command puts from beyond its end, where substr would
        // throw. Since one space is skipped, a second one is typed as part of the text.
        std::string text = from < line.size() ? Unescaped(line.substr(from)) : "";
        if (text.empty()) return Answer(false, "'type' needs the text to type after it");
        return Answer(Type(text, error), error);
    }
    if (command == "accel") {
        double x = 0, y = 0, z = 0;
        // from_chars also reads "inf" and "nan", hence the extra finite checks.
        if (!need(3) || !number(args[0], x) || !number(args[1], y) || !number(args[2], z) || !std::isfinite(x) ||
            !std::isfinite(y) || !std::isfinite(z))
            return Answer(false, "'accel' needs three numbers: the acceleration in g along x, y and z");
        Accelerometer::SetReading({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
        return Answer(true, "");
    }
    if (command == "screenshot") {
        if (!need(1)) return Answer(false, "'screenshot' needs one file name");
        return Answer(Screenshot(args[0], error), error);
    }
    if (command == "quit") {
        // Sets the flag alone; this answer is still written before Run stops.
        quit_ = true;
        return Answer(true, "");
    }
    if (command.empty()) return Answer(false, "Empty command");
    return Answer(false, Format("Unknown command '{0}'", command));
}

void AutomationDriver::Run(std::istream& in, std::ostream& out) {
    // quit_ is tested before getline, so quitting does not wait for another line. endl flushes
    // each answer, letting a program at the other end of a pipe read it before sending its next
    // command.
    for (std::string line; !quit_ && std::getline(in, line);) out << Execute(line) << std::endl;
}

}  // namespace engine
