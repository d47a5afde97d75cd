/*
 * Asks SceneLoader on Start to open sceneName in Single mode.
 */
#include "core/ReloadController.h"

#include "core/SceneLoader.h"

void ReloadController::Start() { SceneLoader::Instance().OpenScene(sceneName, engine::LoadSceneMode::Single); }
