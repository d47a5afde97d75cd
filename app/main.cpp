#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "scenes/Scenes.h"

namespace {

int RunHeadless(const CommandLine& options) {
    engine::HeadlessDriver driver(options.step);
    engine::Engine& engine = engine::Engine::Get();
    int frame = 0;
    while (!engine.quitRequested() && (!options.frames || frame < *options.frames)) {
        driver.Frames(1);
        ++frame;
    }
    engine.SendApplicationQuit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "equagrid: %s\n\n%s", options.error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);

    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::StartupScene);
    engine::SceneManager::ApplyPending();

    if (!options.headless) {
        std::fprintf(stderr, "equagrid: the window front end is not built in; run with --headless\n");
        return 1;
    }
    engine::Application::SetHeadless(true);
    int code = RunHeadless(options);
    engine::Log::Flush();
    return code;
}
