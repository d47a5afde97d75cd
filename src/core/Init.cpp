#include "core/Init.h"

#include <algorithm>

#include "engine/Application.h"

namespace {
void RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddResetHook([] { Init::moduleManagers.reset(); });
}
}  // namespace

void Init::Start() {
    RegisterReset();
    int refreshRate = engine::Application::refreshRate();
    engine::Debug::Log(engine::Format("[Refresh Rate] {0}", refreshRate));
    engine::Application::SetTargetFrameRate(refreshRate);
    if (engine::Application::targetFrameRate() < 60) engine::Application::SetTargetFrameRate(60);

    std::vector<TraventCore::Module*> modules;
    for (const engine::Handle<TraventCore::Module>& module : modulesInstances)
        if (TraventCore::Module* m = module.Get()) modules.push_back(m);
    if (!moduleManagers)
        moduleManagers.emplace(modules);
    else
        moduleManagers->AddNewModules(modules);
    TraventCore::ModuleManager::StartInitialize();

    if (!initializationSceneController) return;
    // Both handlers outlive this scene; each does nothing once its loading screen is gone.
    engine::Handle<Init> self(this);
    TraventCore::ModuleManager::OnInitialized.Add([self](TraventCore::Module*) {
        if (Init* init = self.Get()) init->UpdateLoadScale();
    });
    countLoadModules = 0;
    engine::Handle<InitializationSceneController> screen = initializationSceneController;
    TraventCore::ModuleManager::OnAllInitialized.Add([screen] {
        if (InitializationSceneController* loading = screen.Get()) loading->OnInitialize();
    });
}

void Init::UpdateLoadScale() {
    InitializationSceneController* loading = initializationSceneController.Get();
    if (!loading) return;
    ++countLoadModules;
    // A listed module whose object is gone by its turn is skipped by the sequence, so it is not
    // waited for; an empty list would otherwise leave the bar at 0 and the first scene never opened.
    int live = static_cast<int>(std::count_if(modulesInstances.begin(), modulesInstances.end(),
                                              [](const engine::Handle<TraventCore::Module>& m) { return bool(m); }));
    int percent = live == 0 ? 100 : std::min(countLoadModules * 100 / live, 100);
    loading->UpdateProgressBar(static_cast<float>(percent));
}
