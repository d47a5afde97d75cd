#include "scenes/Scenes.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace scenes {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(StartupScene, [](engine::Scene&) {});
}

}  // namespace scenes
