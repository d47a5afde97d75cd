/*
 * Runs the start-up chain over one static queue. StartInitialize starts the first module; each
 * report reaches HandleInitialized through OnInitialized and starts the next, until the queue is
 * empty and OnAllInitialized fires. Modules added while the chain runs are still picked up,
 * because Next reads the queue afresh.
 */
#include "core/ModuleManager.h"

namespace TraventCore {

namespace {
void RegisterReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddResetHook([] {
        ModuleManager::modules = {};
        ModuleManager::OnInitialized.Clear();
        ModuleManager::OnAllInitialized.Clear();
        Module::commonInitTime = 0;
    });
}

engine::Task ReportEmptyListLater() {
    co_await engine::WaitForNextFrame{};
    // Null is accepted here because HandleInitialized ignores its argument and only looks at the
    // queue.
    ModuleManager::OnInitialized.Invoke(nullptr);
}
}  // namespace

void ReportModuleInitialized(Module& module) { ModuleManager::OnInitialized.Invoke(&module); }

ModuleManager::ModuleManager(const std::vector<Module*>& modulesList) {
    RegisterReset();
    modules = {};
    AddNewModules(modulesList);
    OnInitialized.Set([](Module* m) { HandleInitialized(m); });
}

void ModuleManager::AddNewModules(const std::vector<Module*>& modulesList) {
    for (Module* m : modulesList) modules.Enqueue(m->GetPriority(), engine::Handle<Module>(m));
}

Module* ModuleManager::Next() {
    // Count is of priorities, but drained ones are erased, so above zero means an item is left.
    // Handles whose object is gone are skipped.
    while (modules.Count() > 0) {
        if (Module* m = modules.Dequeue().Get()) return m;
    }
    return nullptr;
}

void ModuleManager::StartInitialize() {
    if (Module* next = Next()) {
        next->Initialize();
        return;
    }
    // Nothing to start: finish on a later frame, as if the last module had just reported, so that
    // whoever subscribes after this call still hears of it.
    engine::Engine::Get().tasks().Start(nullptr, ReportEmptyListLater());
}

void ModuleManager::HandleInitialized(Module*) {
    if (Module* next = Next()) {
        next->Initialize();
    } else if (!OnAllInitialized.Empty()) {
        OnAllInitialized.Invoke();
    }
}

}  // namespace TraventCore
