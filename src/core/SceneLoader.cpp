#include "core/SceneLoader.h"

void SceneLoader::OpenScene(const std::string& sceneName, engine::LoadSceneMode loadSceneMode) {
    engine::SceneManager::LoadScene(sceneName, loadSceneMode);
}
