/*
 * Feeds hand-made SDL events and drawing calls to the window front end and checks what comes out:
 * engine input events, pixels, frame timing and played audio. The fixture opens a window under
 * SDL's dummy drivers for each test that uses it. Input tests fill in an SDL_Event, and Push
 * queues it and returns what PollEvents made of it, so an ignored event shows as an empty list.
 * Some tests push a sequence, because the front end remembers finger numbers and the paused state
 * between events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "SdlTestEnvironment.h"
#include "engine/AudioClip.h"
#include "engine/sdl/SdlAccelerometer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlFrontEnd.h"

namespace engine {
namespace {

class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to run before the window is made, because SDL picks its video driver when the video
        // subsystem starts.
        UseHeadlessSdlDrivers();
        // The software renderer, so no GPU driver is loaded.
        WindowSettings settings;
        settings.software = true;
        frontEnd = CreateWindowFrontEnd(settings);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use frontEnd
        // without checking it.
        ASSERT_NE(frontEnd, nullptr);
    }

    // Takes the event by value, so a test can go on changing its own copy and push it again.
    std::vector<InputEvent> Push(SDL_Event event) {
        SDL_PushEvent(&event);
        std::vector<InputEvent> events;
        frontEnd->PollEvents(events);
        return events;
    }

    std::unique_ptr<FrontEnd> frontEnd;
};

TEST_F(SdlWindowTest, OpensAPortraitWindowAndDrawsIntoIt) {
    EXPECT_EQ(frontEnd->Width(), 540);
    EXPECT_EQ(frontEnd->Height(), 960);
    EXPECT_GT(frontEnd->RefreshRate(), 0);
    Rect safe = frontEnd->SafeArea();
    EXPECT_EQ(safe.width, 540);
    Renderer& renderer = frontEnd->GetRenderer();
    renderer.BeginFrame(Color(1, 1, 1));
    renderer.FillRoundedRect({100, 100, 200, 100}, 24, Color(0, 0, 1));
    // Read before Present, since SDL leaves the back buffer's contents undefined after presenting.
    PixelImage frame = renderer.ReadPixels();
    frontEnd->Present();
    ASSERT_EQ(frame.width, 540);
    EXPECT_EQ(frame.At(200, 150)[2], 255);
    // Red proves that the rect was drawn: the white background has 255 in blue as well, but 0 in
    // red comes from the fill alone.
    EXPECT_EQ(frame.At(200, 150)[0], 0);
    EXPECT_EQ(frame.At(10, 10)[0], 255);
}

TEST_F(SdlWindowTest, MouseBecomesThePointer) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 120;
    down.button.y = 300;
    auto events = Push(down);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].position, (Vector2{120, 300}));

    SDL_Event right = down;
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_TRUE(Push(right).empty());

    SDL_Event fromTouch = down;
    // SDL also makes mouse events out of touches and marks them with this id. If they were passed
    // on, one tap would arrive twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Push(fromTouch).empty()) << "touches are reported once, as touches";

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    events = Push(up);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::PointerUp);
}

TEST_F(SdlWindowTest, TheWheelScrollsBySteps) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    auto events = Push(wheel);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::Wheel);
    EXPECT_EQ(events[0].scroll, (Vector2{0, -2}));
    // A flipped wheel reports its steps with the sign reversed, so the front end has to turn -2
    // back into 2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(Push(wheel)[0].scroll, (Vector2{0, 2}));
}

TEST_F(SdlWindowTest, TouchesAreNumberedPointersInPixels) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids can be any number, so the front end hands out small ones. They start at 1
    // because 0 is the mouse.
    finger.tfinger.fingerId = 987654;
    // Finger positions are fractions of the window: 0.5 of 540 is 270 and 0.25 of 960 is 240.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    auto first = Push(finger);
    finger.tfinger.fingerId = 42;
    auto second = Push(finger);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].pointerId, 1);
    EXPECT_EQ(second[0].pointerId, 2);
    EXPECT_EQ(first[0].position, (Vector2{270, 240}));

    finger.type = SDL_FINGERUP;
    // The first finger lifts while finger 42 still holds number 2, so the next finger gets the
    // freed 1 and not 3.
    finger.tfinger.fingerId = 987654;
    auto up = Push(finger);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, InputEventType::PointerUp);
    EXPECT_EQ(up[0].pointerId, 1);
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 555;
    EXPECT_EQ(Push(finger)[0].pointerId, 1) << "a released number is given out again";
}

TEST_F(SdlWindowTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = code;
        auto events = Push(key);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEventType::Back);
        // SDL sets repeat on the key-down events that a held key goes on sending.
        key.key.repeat = 1;
        EXPECT_TRUE(Push(key).empty()) << "a held key is one press";
    }
}

TEST_F(SdlWindowTest, TheUpAndDownArrowsArePassedOnOncePerPress) {
    const std::pair<SDL_Scancode, KeyCode> arrows[] = {{SDL_SCANCODE_UP, KeyCode::UpArrow}, {SDL_SCANCODE_DOWN, KeyCode::DownArrow}};
    for (auto [code, keyCode] : arrows) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = code;
        auto events = Push(key);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEventType::KeyDown);
        EXPECT_EQ(events[0].keyCode, keyCode);
        key.key.repeat = 1;
        EXPECT_TRUE(Push(key).empty()) << "a held key is one press";
    }
    // An arrow key outside the pair above is dropped and not passed on as some other key.
    SDL_Event left{};
    left.type = SDL_KEYDOWN;
    left.key.keysym.scancode = SDL_SCANCODE_LEFT;
    EXPECT_TRUE(Push(left).empty());
}

TEST(SdlAccelerometerTest, ReadingsInMetresPerSecondSquaredAreGivenInG) {
    const float flat[3] = {0, 0, -SDL_STANDARD_GRAVITY};
    EXPECT_EQ(SdlAccelerometer::ToG(flat), (Vector3{0, 0, -1}));
    // Each axis is divided by standard gravity and keeps its sign: 2 g gives 2, and minus half a g
    // gives -0.5.
    const float shaken[3] = {2 * SDL_STANDARD_GRAVITY, -SDL_STANDARD_GRAVITY / 2, 0};
    EXPECT_EQ(SdlAccelerometer::ToG(shaken), (Vector3{2, -0.5f, 0}));
}

TEST_F(SdlWindowTest, FocusPausesAndCloseQuits) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    auto lost = Push(focus);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].type, InputEventType::Pause);
    EXPECT_TRUE(lost[0].paused);
    // Losing focus has already paused the game, and a second reason to pause must not send a
    // second Pause event.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_TRUE(Push(background).empty()) << "already paused";
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    auto gained = Push(focus);
    ASSERT_EQ(gained.size(), 1u);
    // Resuming is also an event of type Pause, told apart by its paused flag.
    EXPECT_FALSE(gained[0].paused);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto events = Push(quit);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::Quit);
}

TEST_F(SdlWindowTest, TextInputOnlyWhileAFieldHasIt) {
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    // The key code is set here and the scancode left at zero, so editing keys must be recognised
    // by sym, while the Escape and arrow tests set the scancode.
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(Push(backspace).empty());
    frontEnd->StartTextInput();
    auto events = Push(backspace);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEventType::EditKey);
    EXPECT_EQ(events[0].key, EditKey::Backspace);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The letter takes two bytes in UTF-8, which shows that typed text arrives as a string and not
    // as single bytes.
    std::strcpy(typed.text.text, "ж");
    events = Push(typed);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "ж");
    frontEnd->StopTextInput();
}

TEST_F(SdlWindowTest, PacesFramesToTheTargetRate) {
    auto start = std::chrono::steady_clock::now();
    // Each interval is 20 ms. Even if the first call returns at once, five intervals remain, which
    // is 100 ms, and the limit of 95 leaves a little room for timer error.
    for (int i = 0; i < 6; ++i) frontEnd->WaitForNextFrame(50);
    auto elapsed = std::chrono::steady_clock::now() - start;
    // Six frames at 50 per second take at least a tenth of a second, however fast the loop.
    EXPECT_GE(elapsed, std::chrono::milliseconds(95));
}

TEST(SdlAudioDeviceTest, PlaysThroughTheSystemDeviceOrFallsBackToTheNullOne) {
    UseHeadlessSdlDrivers();
    auto device = OpenAudioDevice();
    ASSERT_NE(device, nullptr);
    AudioMixer& mixer = device->Mixer();
    auto source = mixer.CreateSource();
    // 2400 samples at 48000 per second last 0.05 s, so the sound should end after a few rounds of
    // the loop below.
    mixer.PlayOneShot(source, std::make_shared<AudioClip>("beep", 48000, 1, std::vector<float>(2400, 0.1f)));
    EXPECT_EQ(mixer.Playing(source), 1);
    // The deadline turns a device that never consumes the sound into a failed check instead of an
    // endless loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.Playing(source) > 0 && std::chrono::steady_clock::now() < deadline) {
        // The time passed in matches the sleep, so the clip can end whether a device advances by
        // this value or by the real clock.
        device->Update(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(mixer.Playing(source), 0) << "the device consumes the sound";
}

}  // namespace
}  // namespace engine
