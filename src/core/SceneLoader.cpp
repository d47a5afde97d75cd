/*
 * Passes scene requests to the engine; an on-top request is first refused if the scene is loaded
 * or its load is still pending.
 */
#include "core/SceneLoader.h"

void SceneLoader::OpenScene(const std::string& sceneName, engine::LoadSceneMode loadSceneMode) {
    engine::SceneManager::LoadScene(sceneName, loadSceneMode);
}

bool SceneLoader::OpenOnTopOnce(const std::string& sceneName) {
    if (engine::SceneManager::GetSceneByName(sceneName) || engine::SceneManager::IsLoadPending(sceneName)) return false;
    OpenScene(sceneName, engine::LoadSceneMode::Additive);
    return true;
}
