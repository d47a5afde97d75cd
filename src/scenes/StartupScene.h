#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace scenes {

// The module objects, the start-up component, the loading screen and the online-services start.
void BuildStartupScene(engine::Scene& scene);

// The modules the start-up scene can create, by type name.
const std::vector<std::string>& KnownModules();

}  // namespace scenes
