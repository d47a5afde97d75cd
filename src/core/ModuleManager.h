#pragma once

#include <vector>

#include "core/Module.h"
#include "core/PriorityQueue.h"
#include "engine/Callbacks.h"
#include "engine/Object.h"

namespace TraventCore {

// Starts the modules one at a time in ascending priority (equal priorities in list order). All of
// its state is static and lives for the whole run.
class ModuleManager {
public:
    explicit ModuleManager(const std::vector<Module*>& modulesList);
    void AddNewModules(const std::vector<Module*>& modulesList);

    static void StartInitialize();
    static void HandleInitialized(Module* module);

    static inline engine::Callbacks<Module*> OnInitialized;
    static inline engine::Callbacks<> OnAllInitialized;
    static inline PriorityQueue<int, engine::Handle<Module>> modules;

private:
    static Module* Next();
};

}  // namespace TraventCore
