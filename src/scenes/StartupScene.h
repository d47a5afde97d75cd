#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The module objects, the start-up component, the loading screen and the online-services start.
void BuildStartupScene(engine::Scene& scene);

}  // namespace scenes
