#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace scenes {

// The module objects, the start-up component, the loading screen and the online-services start.
void BuildStartupScene(engine::Scene& scene);

// The scene the loading screen opens once the modules are done, in place of the menu and the
// onboarding (a maker's tool); empty for the game's own choice.
void SetFirstScene(std::string scene);

// The modules the start-up scene can create, by type name.
const std::vector<std::string>& KnownModules();

}  // namespace scenes
