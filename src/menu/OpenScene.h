#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/SceneManager.h"

// A button's action that opens a scene, alone or on top.
class OpenScene : public engine::Component {
public:
    std::string sceneName;
    engine::LoadSceneMode mode = engine::LoadSceneMode::Single;

    // Button action.
    void Open();
};
