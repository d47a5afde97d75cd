/*
 * Acts on a back press only when its own scene is last in the list of loaded scenes, and logs the
 * whole list either way.
 */
#include "ui/CloseScene.h"

#include "core/SceneLoader.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

void CloseScene::OnBackKey() {
    std::vector<engine::Scene*> scenes = engine::SceneManager::GetLoadedScenes();
    engine::Debug::LogFormat("Scenes Count: {0}", engine::SceneManager::FullyLoadedSceneCount());
    const std::string& own = gameObject().scene()->name();
    for (size_t i = 0; i < scenes.size(); ++i) {
        bool isOwn = scenes[i]->name() == own;
        engine::Debug::LogFormat("{0} - {1}: {2}", i, scenes[i]->name(), isOwn ? "True" : "False");
        // With three scenes loaded, the own name has to stand at index 2; a match lower down is
        // logged and passed over.
        if (!isOwn || i + 1 != scenes.size()) continue;
        engine::Debug::LogFormat("{0} - {1}: Closed!", i, scenes[i]->name());
        // Unloading wins when both flags are set; with neither set the press is only logged.
        if (justCloseScene) {
            engine::Debug::Log("Close justCloseScene");
            engine::SceneManager::UnloadScene(sceneName);
        } else if (justLoadScene) {
            engine::Debug::Log("Close justLoadScene");
            SceneLoader::Instance().OpenScene(sceneName, engine::LoadSceneMode::Single);
        }
    }
}
