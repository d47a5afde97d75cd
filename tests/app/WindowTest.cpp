#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/AutomationDriver.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"
#include "engine/ui/CanvasSystem.h"
#include "support/DemoPixels.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"
#include "support/GameSceneTest.h"
#include "support/RunGame.h"
#include "support/ScratchFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// SDL loads the X libraries itself and unloads them when the window closes, so what they keep
// for good can no longer even be named in a leak report; their allocations are not counted.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecks = true;
struct IgnoreLeaksOfTheXLibraries {
    IgnoreLeaksOfTheXLibraries() { __lsan_disable(); }
    ~IgnoreLeaksOfTheXLibraries() { __lsan_enable(); }
};
#else
constexpr bool kLeakChecks = false;
struct IgnoreLeaksOfTheXLibraries {
    IgnoreLeaksOfTheXLibraries() {}
};
#endif

// An X server of our own, on the first free display, for the length of a test. A server that reports
// its display and then goes, or takes no client, is replaced: on a loaded machine parallel servers
// now and then race for one display.
class Xvfb {
public:
    Xvfb() {
        for (int attempt = 0; attempt < 3 && display_.empty(); ++attempt) {
            Start();
            if (!display_.empty() && !TakesClients()) {
                std::fprintf(stderr, "Xvfb on %s took no client; starting another\n", display_.c_str());
                Stop();
            }
        }
    }
    ~Xvfb() { Stop(); }
    bool ready() const { return !display_.empty(); }
    const std::string& display() const { return display_; }

private:
    void Start() {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            std::freopen("/dev/null", "w", stderr);
            std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The server writes its display number once it takes connections.
        pollfd wait{ready[0], POLLIN, 0};
        char number[16] = {};
        if (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], number, sizeof number - 1) > 0)
            display_ = ":" + std::to_string(std::atoi(number));
        close(ready[0]);
    }
    // The server still runs and an X client can open its display (when xdotool is there to try).
    bool TakesClients() {
        if (waitpid(pid_, nullptr, WNOHANG) != 0) {
            pid_ = -1;  // gone already, and reaped
            return false;
        }
        if (std::system("command -v xdotool >/dev/null") != 0) return true;
        std::string probe = "DISPLAY=" + display_ + " timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1";
        return std::system(probe.c_str()) == 0;
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        display_.clear();
    }

    pid_t pid_ = -1;
    std::string display_;
};

// Points SDL at the X server while it lives and puts the headless drivers back after.
class OnDisplay {
public:
    explicit OnDisplay(const Xvfb& server) {
        Set("DISPLAY", server.display().c_str());
        Set("SDL_VIDEODRIVER", "x11");
        Set("SDL_AUDIODRIVER", "dummy");
        if (kLeakChecks) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            Set("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str());
        }
    }
    ~OnDisplay() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
    }
    // For the game runs started while it lives.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class WindowTest : public EngineTest {
protected:
    void TearDown() override {
        CanvasSystem::SetRenderer(nullptr);
        Application::Reset();
        EngineTest::TearDown();
    }
};

// One X server for both checks: the game's own window, then the demo drawn in a window in process.
TEST_F(WindowTest, TheGameAndTheDemoDrawInARealWindowUnderXvfb) {
    Xvfb server;
    if (!server.ready()) GTEST_SKIP() << "Xvfb did not start";
    OnDisplay display(server);

    std::string shot = testing::TempDir() + "/equagrid-window.png";
    std::remove(shot.c_str());
    ScratchFolder data;
    GameRun r = RunGame("--window --frames 30 --screenshot " + shot + " --data-dir " + data.path.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[Error]"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[Exception]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Window 540x960"), std::string::npos) << r.output;
    PixelImage image;
    ASSERT_TRUE(LoadImageFile(shot, image));
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);

    IgnoreLeaksOfTheXLibraries ignore;
    std::unique_ptr<FrontEnd> window = CreateWindowFrontEnd();
    ASSERT_NE(window, nullptr);
    CanvasSystem::SetRenderer(&window->GetRenderer());
    Application::SetScreenSize({static_cast<float>(window->Width()), static_cast<float>(window->Height())});
    demo::LoadDemoScene();
    driver.Frames(2);
    PixelImage frame = window->GetRenderer().ReadPixels();
    window->Present();
    CanvasSystem::SetRenderer(nullptr);
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    demo::ExpectDemoPixels(frame);
}

TEST_F(WindowTest, WithNoAudioDeviceTheGameStartsAndSaysOnceThatSoundIsOff) {
    ScratchFolder data;
    Xvfb server;
    if (!server.ready()) GTEST_SKIP() << "Xvfb did not start";
    OnDisplay display(server);
    display.Set("XDG_CONFIG_HOME", (data / "config").c_str());
    // No such audio system at all, and one whose device cannot open.
    const std::pair<const char*, const char*> cases[] = {{"none-such", ""}, {"disk", "/nonexistent/folder/audio.raw"}};
    for (auto [driver, file] : cases) {
        display.Set("SDL_AUDIODRIVER", driver);
        display.Set("SDL_DISKAUDIOFILE", file);
        GameRun r = RunGame("--window --frames 120 --data-dir " + (data / driver).string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        size_t first = r.output.find("sounds will not be heard");
        EXPECT_NE(first, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("sounds will not be heard", first + 1), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[Error]"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("[Scene] Loaded Onboarding"), std::string::npos) << r.output;
    }
}

// The game's executable, its output read while it runs.
class RunningGame {
public:
    explicit RunningGame(const std::string& arguments) {
        int out[2];
        if (pipe(out) != 0) return;
        std::string command = "exec " + std::string(EQUAGRID_BINARY) + " " + arguments;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            close(out[1]);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
    }
    ~RunningGame() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }

    // Reads on until the output holds `text` (true), or the game ends or the seconds pass (false).
    bool WaitFor(const std::string& text, double seconds) {
        auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (output_.find(text) == std::string::npos)
            if (!ReadMore(deadline)) return false;
        return true;
    }

    // Asks the game to quit, as a signal to the window does, and gives its exit code.
    int Quit() {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (ReadMore(deadline)) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& output() const { return output_; }

private:
    using Clock = std::chrono::steady_clock;

    // Appends what the game wrote next; false at the end of its output or past the deadline.
    bool ReadMore(Clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{out_, POLLIN, 0};
        if (out_ < 0 || left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
        char buffer[4096];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

// The game's window on the X server, found by its title; empty if it never shows.
std::string GameWindow() {
    FILE* pipe = popen("timeout 30 xdotool search --sync --name '^Equagrid$' 2>/dev/null", "r");
    if (!pipe) return "";
    char line[64] = {};
    bool found = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    std::string id = found ? line : "";
    return id.substr(0, id.find('\n'));
}

// A press and a release of the X server's pointer at a point of the window, as a player's click.
void Click(const std::string& window, Vector2 at) {
    std::string command = "xdotool mousemove --window " + window + " " + std::to_string(static_cast<int>(at.x)) + " " +
                          std::to_string(static_cast<int>(at.y)) + " sleep 0.1 mousedown 1 sleep 0.1 mouseup 1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// What the disk audio driver wrote: interleaved 32-bit float samples, as the game opens its device.
std::vector<float> Samples(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

class WindowSoundTest : public GameSceneTest {
protected:
    engine::Vector2 Centre(const std::string& path) {
        GameObject* object = automation.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? AutomationDriver::ScreenRect(*object).Center() : Vector2{};
    }
};

// The window's own start order: its audio device is open when the first scene's sound source wakes.
TEST_F(WindowSoundTest, ATilePlacedInTheWindowIsHeardOnTheAudioDevice) {
    Xvfb server;
    if (!server.ready()) GTEST_SKIP() << "Xvfb did not start";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    OnDisplay display(server);
    display.Set("XDG_CONFIG_HOME", (data / "config").c_str());

    // In process on the same data folder: a saved casual game, and where the window will show its
    // Continue button, a hidden spot and a tile, at the same 540 x 960.
    Boot();
    StartFromMenu("Easy");
    Relaunch();
    Vector2 resume = Centre("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    automation.Seconds(0.6);
    ASSERT_NE(Game(), nullptr);
    Vector2 spot = HiddenSpots().front();
    Vector2 spotAt = Centre(SpotPath(spot));
    Vector2 tileAt = Centre(TilePath(*RightTileFor(spot)));
    engine::Engine::Get().SendApplicationQuit();
    engine::Engine::Get().Reset();

    std::string sound = (data / "audio.raw").string();
    display.Set("SDL_AUDIODRIVER", "disk");
    display.Set("SDL_DISKAUDIOFILE", sound.c_str());
    RunningGame game("--window --data-dir " + data.path.string());
    ASSERT_TRUE(game.WaitFor("[Scene] Loaded MainMenu", 60)) << game.output();
    EXPECT_NE(game.output().find("Audio on disk"), std::string::npos) << game.output();
    std::string window = GameWindow();
    ASSERT_FALSE(window.empty()) << "no window called Equagrid";
    Click(window, resume);
    ASSERT_TRUE(game.WaitFor("[Start Game] Continue game", 60)) << game.output();

    // The board takes its first clicks once it has flown in: the placement is tried until it lands.
    size_t silentUntil = 0;
    bool placed = false;
    for (int attempt = 0; attempt < 10 && !placed; ++attempt) {
        Click(window, spotAt);
        silentUntil = Samples(sound).size();
        Click(window, tileAt);
        placed = game.WaitFor("Filled spots: 1", 3);
    }
    ASSERT_TRUE(placed) << game.output();
    // The driver writes the sound out as it plays.
    for (int wait = 0; wait < 100 && Peak(Samples(sound), silentUntil, SIZE_MAX) == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(game.Quit(), 0) << game.output();

    std::vector<float> samples = Samples(sound);
    EXPECT_EQ(Peak(samples, 0, silentUntil), 0) << "nothing sounds before the tile is placed";
    EXPECT_GT(Peak(samples, silentUntil, samples.size()), 0.05f) << "the placement is heard";
}

}  // namespace
