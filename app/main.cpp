/*
 * Starts the game, runs it in one of four ways and shuts it down. The command line picks between a
 * paced window, bare headless frames, commands on stdin and a single headless screenshot. The data
 * folder, its lock and the assets are settled before a scene is loaded, and the first scene is
 * loaded before the chosen runner starts stepping frames. The runners share the global engine
 * state and hand back an exit code, and the shutdown steps at the end of main follow whichever of
 * them ran.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "core/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Application.h"
#include "engine/AutomationDriver.h"
#include "engine/Engine.h"
#include "engine/FolderLock.h"
#include "engine/FrontEnd.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Stopwatch.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "scenes/EditorData.h"
#include "scenes/Scenes.h"

namespace {

// The front end's screen becomes the one the canvas draws on and reads the pointer in.
void UseFrontEnd(engine::FrontEnd& frontEnd) {
    // Every frame is drawn, cleared at least, even before a scene has a canvas.
    engine::CanvasSystem::EnsureInstalled();
    engine::CanvasSystem::SetRenderer(&frontEnd.GetRenderer());
    // The front end's real size is used rather than the requested one, and the same call is made
    // again when the window is resized.
    engine::Application::SetScreenSize({static_cast<float>(frontEnd.Width()), static_cast<float>(frontEnd.Height())});
    engine::Application::SetSafeArea(frontEnd.SafeArea());
    engine::Application::SetRefreshRate(frontEnd.RefreshRate());
    engine::EventSystem::SetTextInputListener([&frontEnd](bool active) {
        if (active)
            frontEnd.StartTextInput();
        else
            frontEnd.StopTextInput();
    });
}

// Steps frames without setting up a front end. Without --frames it goes on until something in the
// game asks to quit; with --frames 0 it runs none.
int RunHeadless(const CommandLine& options) {
    engine::HeadlessDriver driver(options.step);
    engine::Engine& engine = engine::Engine::Get();
    int frame = 0;
    // The quit request is read before each frame, so one made during frame 5 ends the loop before
    // frame 6.
    while (!engine.quitRequested() && (!options.frames || frame < *options.frames)) {
        driver.Frames(1);
        ++frame;
    }
    return 0;
}

int RunAutomation(const CommandLine& options) {
    std::unique_ptr<engine::FrontEnd> target = engine::CreateHeadlessFrontEnd(options.width, options.height);
    // A missing target is only a warning here, since commands other than screenshots can do
    // without one. RunHeadlessScreenshot treats the same case as an error.
    if (target)
        UseFrontEnd(*target);
    else
        engine::Debug::LogWarning("No software target: the automation driver runs, but screenshots will fail");
    engine::AutomationDriver driver(options.step);
    driver.Run(std::cin, std::cout);
    return 0;
}

// Reports a failure on stderr and leaves it to the caller to turn the result into an exit code.
bool SaveScreenshot(engine::FrontEnd& frontEnd, const std::string& file) {
    if (frontEnd.GetRenderer().SavePng(file)) return true;
    std::fprintf(stderr, "equagrid: could not save the screenshot to %s\n", file.c_str());
    return false;
}

int RunHeadlessScreenshot(const CommandLine& options) {
    std::unique_ptr<engine::FrontEnd> target = engine::CreateHeadlessFrontEnd(options.width, options.height);
    if (!target) {
        std::fprintf(stderr, "equagrid: no software renderer to draw the screenshot with\n");
        return 1;
    }
    UseFrontEnd(*target);
    engine::HeadlessDriver driver(options.step);
    // The frames are all stepped before the one save, so the picture shows the last of them:
    // --frames 30 with --step 0.5 shows the game after 15 simulated seconds. Parse has already
    // refused zero frames with a screenshot.
    driver.Frames(options.frames.value_or(1));
    return SaveScreenshot(*target, options.screenshot) ? 0 : 1;
}

// Frames paced to the target frame rate, input to the engine, pause on focus loss, quit on close.
int RunWindow(const CommandLine& options) {
    std::unique_ptr<engine::FrontEnd> window = engine::CreateWindowFrontEnd();
    if (!window) {
        std::fprintf(stderr, "equagrid: no window could be opened; run with --headless\n");
        return 1;
    }
    UseFrontEnd(*window);
    engine::UseSdlDevice();
    engine::Engine& engine = engine::Engine::Get();
    std::vector<engine::InputEvent> events;
    // Started just before the loop with last at 0, so the first delta doesn't include the time
    // spent loading or opening the window.
    engine::Stopwatch clock;
    clock.Start();
    double last = 0;
    int frame = 0;
    int code = 0;
    while (!engine.quitRequested()) {
        events.clear();
        window->PollEvents(events);
        for (const engine::InputEvent& e : events) {
            switch (e.type) {
                case engine::InputEventType::Quit:
                    // This break leaves only the switch; the rest of the batch is still handled,
                    // and the check after the loop ends the run without another frame.
                    engine.RequestQuit();
                    break;
                case engine::InputEventType::Pause:
                    engine.SendApplicationPause(e.paused);
                    break;
                case engine::InputEventType::Resized:
                    engine::Application::SetScreenSize({static_cast<float>(e.width), static_cast<float>(e.height)});
                    // The event carries only the new size, so the safe area has to be asked for
                    // again.
                    engine::Application::SetSafeArea(window->SafeArea());
                    break;
                default:
                    // Queued ahead of RunFrame, so input polled in this round is waiting when the
                    // frame runs.
                    engine::EventSystem::Queue(e);
                    break;
            }
        }
        if (engine.quitRequested()) break;
        // Read once and used both for the delta and as the next starting point, so no time is lost
        // between frames: readings of 0.016 and 0.033 give deltas of 0.016 and 0.017. Presenting
        // and waiting count towards the following frame.
        double now = clock.ElapsedSeconds();
        engine.RunFrame(now - last);
        last = now;
        ++frame;
        bool lastFrame = options.frames && frame >= *options.frames;
        // Saved before Present, while the renderer still holds the frame just drawn. A failed save
        // only sets the exit code; the frame is still presented and main still goes through its
        // shutdown.
        if (lastFrame && !options.screenshot.empty() && !SaveScreenshot(*window, options.screenshot)) code = 1;
        window->Present();
        if (lastFrame) break;
        window->WaitForNextFrame(engine::Application::targetFrameRate());
    }
    return code;
}

}  // namespace

// Exits with 2 for a bad command line, with 1 when start-up fails, and otherwise with the code of
// the runner.
int main(int argc, char** argv) {
    CommandLine options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // Tested before help, so --help followed by an unknown option prints the error and exits with
    // 2.
    if (!options.error.empty()) {
        std::fprintf(stderr, "equagrid: %s\n\n%s", options.error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // Has to come before the lock, which is taken on whatever persistentDataPath returns at that
    // moment.
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    // Two games on one folder would write over each other's saves.
    engine::FolderLock dataFolderLock(engine::Application::persistentDataPath());
    if (dataFolderLock.state() == engine::FolderLock::State::HeldElsewhere) {
        std::fprintf(stderr, "equagrid: %s\n", dataFolderLock.error().c_str());
        return 1;
    }
    // Unlike a folder held elsewhere, a lock that can't be had doesn't stop the game.
    if (dataFolderLock.state() == engine::FolderLock::State::Unavailable)
        engine::Debug::LogWarning("Running without a lock on the data folder: " + dataFolderLock.error());
    // The folder must be set before the loads below, which read from it.
    Assets::SetFolder(options.assetsDir.empty() ? Assets::Locate(argv[0]) : std::filesystem::path(options.assetsDir));
    try {
        Assets::LoadSettingsAndStrings();
        scenes::LoadEditorData();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "equagrid: %s\n", e.what());
        return 1;
    }

    // A screenshot alone runs headless; adding --window brings the window back. --headless and
    // --automation both rule it out.
    bool windowed = !options.headless && !options.automation && (options.screenshot.empty() || options.window);
    engine::Application::SetHeadless(!windowed);
    // Open before the first scene, so that its sounds play from its first frame.
    std::unique_ptr<engine::AudioDevice> audio = windowed ? engine::OpenAudioDevice() : nullptr;
    engine::Audio::SetDevice(audio.get());
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();

    int code = 0;
    if (windowed)
        code = RunWindow(options);
    else if (options.automation)
        code = RunAutomation(options);
    else if (!options.screenshot.empty())
        code = RunHeadlessScreenshot(options);
    else
        code = RunHeadless(options);
    // The quit callbacks come first, while the scenes they may need still exist.
    engine::Engine::Get().SendApplicationQuit();
    engine::Engine::Get().Reset();  // every scene torn down through its hooks while the systems still stand
    // The audio system was given a bare pointer, so it is detached before the unique_ptr destroys
    // the device at the end of main.
    engine::Audio::SetDevice(nullptr);
    engine::CanvasSystem::SetRenderer(nullptr);
    engine::Log::Flush();
    return code;
}
