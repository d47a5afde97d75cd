/*
 * Passes the component's scene name and load mode to SceneLoader unchanged.
 */
#include "menu/OpenScene.h"

#include "core/SceneLoader.h"

void OpenScene::Open() { SceneLoader::Instance().OpenScene(sceneName, mode); }
