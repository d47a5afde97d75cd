/*
 * Provides two front ends over SDL: one with a window and live input, and one drawing into a
 * memory surface with no input or pacing. Both draw through an SdlRenderer built on a raw SDL
 * renderer that they own. In the window version PollEvents passes each SDL event through
 * Translate, which yields one InputEvent or none, with positions in drawable pixels. Touch ids,
 * the paused state and the next frame's deadline are kept between calls. The Create functions
 * return null after undoing their own setup if a step fails.
 */
#include "engine/sdl/SdlFrontEnd.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <set>

#include "engine/Log.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

namespace {

constexpr int kDefaultRefreshRate = 60;

class WindowFrontEnd : public FrontEnd {
public:
    // Takes over the window and the renderer, along with the video subsystem already started by
    // CreateWindowFrontEnd; the destructor releases all three.
    WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, FontFiles fonts)
        : window_(window), sdlRenderer_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer, std::move(fonts))) {}

    ~WindowFrontEnd() override {
        // Teardown runs from the dependent to its base: the SdlRenderer uses the raw renderer,
        // which in turn draws to the window.
        renderer_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void PollEvents(std::vector<InputEvent>& events) override {
        SDL_Event e;
        // Empties the whole queue, so input does not lag behind by a frame; events that Translate
        // does not know are dropped.
        while (SDL_PollEvent(&e)) {
            if (std::optional<InputEvent> event = Translate(e)) events.push_back(std::move(*event));
        }
    }

    Renderer& GetRenderer() override { return *renderer_; }
    int Width() const override { return renderer_->Width(); }
    int Height() const override { return renderer_->Height(); }
    Rect SafeArea() const override { return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}; }

    int RefreshRate() const override {
        SDL_DisplayMode mode;
        // SDL reports a rate of 0 when it is unknown, and WaitForNextFrame divides by the result,
        // so that case takes the default as well.
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
        return kDefaultRefreshRate;
    }

    void Present() override { SDL_RenderPresent(sdlRenderer_); }

    void WaitForNextFrame(int framesPerSecond) override {
        // Zero or a negative limit means the display's own rate.
        int rate = framesPerSecond > 0 ? framesPerSecond : RefreshRate();
        Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 period = frequency / static_cast<Uint64>(rate);
        Uint64 now = SDL_GetPerformanceCounter();
        // The deadline moves on from the last deadline, not from now, so a late frame shortens the
        // next wait and small errors do not add up. At 50 frames a second a frame 3 ms late is
        // followed by a slot of 17 ms. Zero marks the first call.
        nextFrame_ = nextFrame_ == 0 ? now + period : nextFrame_ + period;
        // After a long stall start afresh rather than run a burst of frames to catch up.
        if (nextFrame_ + period < now) nextFrame_ = now + period;
        // The check also keeps the unsigned subtraction from wrapping round. The wait is cut to
        // whole milliseconds, and the deadline, kept in full precision, absorbs the remainder.
        if (nextFrame_ > now) SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / frequency));
    }

    void StartTextInput() override { SDL_StartTextInput(); }
    void StopTextInput() override { SDL_StopTextInput(); }

private:
    // Mouse and touch positions come in window points; the canvas works in drawable pixels.
    Vector2 ToPixels(float x, float y) const {
        // In a window 800 points wide with 1600 pixels, x = 100 becomes 200. The starting values
        // and the max keep a failed or zero size from dividing by zero.
        int windowW = 1, windowH = 1;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        return {x * static_cast<float>(Width()) / static_cast<float>(std::max(1, windowW)),
                y * static_cast<float>(Height()) / static_cast<float>(std::max(1, windowH))};
    }

    InputEvent Pointer(InputEventType type, Vector2 position, int pointerId) const {
        InputEvent event;
        event.type = type;
        event.position = position;
        event.pointerId = pointerId;
        return event;
    }

    // Touch ids are large numbers; pointers get the smallest free number from 1.
    int TouchPointer(SDL_FingerID finger, bool release) {
        // A finger keeps its number from touch to release. With 1 and 2 held, lifting 1 frees it,
        // and the next finger gets 1 again while 2 stays as it was.
        auto it = touches_.find(finger);
        int id = 1;
        if (it != touches_.end()) {
            id = it->second;
        } else {
            std::set<int> used;
            for (const auto& [other, pointer] : touches_) used.insert(pointer);
            while (used.count(id)) ++id;
            touches_[finger] = id;
        }
        // Erased after the number is read, so the release event still carries the finger's own id.
        if (release) touches_.erase(finger);
        return id;
    }

    // Losing focus and entering the background can both report the same pause. Comparing with
    // paused_ passes on changes only, so the game sees pauses and resumes strictly in turn.
    std::optional<InputEvent> PauseEvent(bool paused) {
        if (paused == paused_) return std::nullopt;
        paused_ = paused;
        InputEvent event;
        event.type = InputEventType::Pause;
        event.paused = paused;
        return event;
    }

    std::optional<InputEvent> Translate(const SDL_Event& e) {
        InputEvent event;
        switch (e.type) {
        case SDL_QUIT:
            event.type = InputEventType::Quit;
            return event;
        case SDL_APP_WILLENTERBACKGROUND:
            return PauseEvent(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return PauseEvent(false);
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return PauseEvent(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return PauseEvent(false);
            // This event covers resizing by the user and by the program. The size sent is the
            // renderer's in pixels, not the event's, which is in window points.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                event.type = InputEventType::Resized;
                event.width = Width();
                event.height = Height();
                return event;
            }
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events made from touches are dropped here as well as by the hint, since the
            // finger events already report them. Other buttons than the left do nothing.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // The mouse is pointer 0, which touches cannot take because theirs start at 1.
            return Pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
                           ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Pointer(InputEventType::PointerMove, ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // A flipped wheel reports its values with the opposite sign; multiplying by -1 gives
            // both settings one direction.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            event.type = InputEventType::Wheel;
            event.scroll = {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip};
            return event;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputEventType type = e.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                                  : e.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                           : InputEventType::PointerMove;
            // SDL gives finger positions as fractions of the window, so they scale straight to
            // pixels without ToPixels: 0.5 at a width of 1600 is 800.
            Vector2 position{e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height())};
            return Pointer(type, position, TouchPointer(e.tfinger.fingerId, e.type == SDL_FINGERUP));
        }
        case SDL_KEYDOWN:
            // Ignoring repeats makes a held key go back once. This stands before the text check,
            // so Escape and the Back key work while typing too.
            if (e.key.repeat == 0 &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                event.type = InputEventType::Back;
                return event;
            }
            // Repeats are let through here, so a held Backspace goes on deleting. Outside text
            // input these keys send nothing.
            if (SDL_IsTextInputActive() && (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN ||
                                            e.key.keysym.sym == SDLK_KP_ENTER)) {
                event.type = InputEventType::EditKey;
                event.key = e.key.keysym.sym == SDLK_BACKSPACE ? EditKey::Backspace : EditKey::Enter;
                return event;
            }
            // Keys that make characters arrive separately as SDL_TEXTINPUT, after the keyboard
            // layout has been applied.
            return std::nullopt;
        case SDL_TEXTINPUT:
            event.type = InputEventType::TextInput;
            // UTF-8 text, possibly more than one character; it is copied out because SDL's event
            // is reused by the next poll.
            event.text = e.text.text;
            return event;
        default:
            return std::nullopt;
        }
    }

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::map<SDL_FingerID, int> touches_;
    // Starts as running, so the focus gained when the window first opens sends no event.
    bool paused_ = false;
    Uint64 nextFrame_ = 0;
};

// Draws with SDL's software renderer into a surface of fixed size, so it needs no window and the
// caller sets the pace.
class HeadlessFrontEnd : public FrontEnd {
public:
    HeadlessFrontEnd(SDL_Surface* surface, SDL_Renderer* renderer, FontFiles fonts)
        : surface_(surface), sdlRenderer_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer, std::move(fonts))) {}

    ~HeadlessFrontEnd() override {
        // The software renderer draws into the surface, so the surface goes last.
        renderer_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_FreeSurface(surface_);
    }

    void PollEvents(std::vector<InputEvent>&) override {}
    Renderer& GetRenderer() override { return *renderer_; }
    int Width() const override { return surface_->w; }
    int Height() const override { return surface_->h; }
    Rect SafeArea() const override { return {0, 0, static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }
    int RefreshRate() const override { return kDefaultRefreshRate; }
    // Runs the queued drawing, so a frame costs its whole price here and not at the next read.
    void Present() override { SDL_RenderFlush(sdlRenderer_); }
    // Returns at once, so frames follow each other as fast as they can be made.
    void WaitForNextFrame(int) override {}
    void StartTextInput() override {}
    void StopTextInput() override {}

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};

SDL_Renderer* OpenRenderer(SDL_Window* window, bool software) {
    if (!software) {
        // Index -1 lets SDL choose the first driver that fits the flags.
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
        Debug::LogWarning(std::string("No hardware renderer, drawing in software: ") + SDL_GetError());
    }
    // Reached by request or after a hardware failure; a null from here means that no renderer
    // could be made at all.
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<FrontEnd> CreateWindowFrontEnd(const WindowSettings& settings) {
    // Touches arrive as touches only; mouse events made from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // High DPI lets the drawable area hold more pixels than the window has points, which is why
    // pointer positions are converted.
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                          settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? OpenRenderer(window, settings.software) : nullptr;
    if (!renderer) {
        // Logged before the cleanup, whose SDL calls could replace the error text. It covers both
        // a missing window and a missing renderer.
        Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL starts with text input on; the text field turns it on when it takes focus.
    SDL_StopTextInput();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Debug::Log(Format("Window {0}x{1}, renderer {2}", settings.width, settings.height, info.name));
    // From here the front end owns the window and the renderer and undoes the setup when
    // destroyed.
    return std::make_unique<WindowFrontEnd>(window, renderer, settings.fonts);
}

// Starts no video subsystem, so it also works on a machine without a display.
std::unique_ptr<FrontEnd> CreateHeadlessFrontEnd(int width, int height, FontFiles fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer is bound to this surface, so the surface has to outlive it.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Debug::LogError(Format("Cannot create a {0}x{1} software target: {2}", width, height, SDL_GetError()));
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessFrontEnd>(surface, renderer, std::move(fonts));
}

}  // namespace engine
