#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"
#include "engine/ui/CanvasSystem.h"
#include "support/DemoPixels.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"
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

// An X server of our own on display :99 for the length of a test.
class Xvfb {
public:
    Xvfb() {
        ClearStaleLock();
        pid_ = fork();
        if (pid_ == 0) {
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", ":99", "-screen", "0", "1024x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        struct stat st;
        for (int i = 0; i < 100 && pid_ > 0; ++i) {
            if (::stat("/tmp/.X11-unix/X99", &st) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                ready_ = waitpid(pid_, nullptr, WNOHANG) == 0;
                break;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }

private:
    // A lock and socket left by a server that is gone would stop ours; a live one is left alone.
    static void ClearStaleLock() {
        FILE* lock = std::fopen("/tmp/.X99-lock", "r");
        if (!lock) return;
        int pid = 0;
        bool read = std::fscanf(lock, "%d", &pid) == 1;
        std::fclose(lock);
        if (read && pid > 0 && kill(pid, 0) == 0) return;
        ::unlink("/tmp/.X99-lock");
        ::unlink("/tmp/.X11-unix/X99");
    }

    pid_t pid_ = -1;
    bool ready_ = false;
};

// Points SDL at the X server while it lives and puts the headless drivers back after.
class OnDisplay {
public:
    OnDisplay() {
        Keep("DISPLAY", ":99");
        Keep("SDL_VIDEODRIVER", "x11");
        Keep("SDL_AUDIODRIVER", "dummy");
        if (kLeakChecks) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            Keep("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str());
        }
    }
    ~OnDisplay() {
        for (auto& [name, value] : saved_)
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
    }

private:
    void Keep(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? old : "");
        setenv(name, value, 1);
    }
    std::vector<std::pair<std::string, std::string>> saved_;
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
    if (!server.ready()) GTEST_SKIP() << "Xvfb did not start on :99";
    OnDisplay display;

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

}  // namespace
