#pragma once

#include <optional>
#include <vector>

#include "core/InitializationSceneController.h"
#include "core/ModuleManager.h"

// The start-up component: fixes the frame rate and starts its modules one at a time, moving the
// loading screen's bar as they finish.
class Init : public engine::Component {
public:
    std::vector<engine::Handle<TraventCore::Module>> modulesInstances;
    engine::Handle<InitializationSceneController> initializationSceneController;
    int countLoadModules = 0;
    // The one sequencer of the run, made by the first start-up component.
    static inline std::optional<TraventCore::ModuleManager> moduleManagers;

    // One module finished: the bar moves to finished x 100 / listed modules whose objects still
    // exist (100 when there are none).
    void UpdateLoadScale();

protected:
    void Start() override;
};
