#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

// A plain back-key handler without fade, hooks or blocking: when its scene is the topmost one it
// unloads `sceneName` or opens it alone, and it logs the scene list at every back press.
class CloseScene : public engine::Component, public engine::IBackKeyHandler {
public:
    std::string sceneName;
    bool justCloseScene = false;
    bool justLoadScene = false;

    void OnBackKey() override;
};
