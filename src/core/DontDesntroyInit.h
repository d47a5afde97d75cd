#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

// Keeps its object alive across every later scene load.
class DontDesntroyInit : public engine::Component {
protected:
    void Awake() override { engine::SceneManager::DontDestroyOnLoad(gameObject()); }
};
