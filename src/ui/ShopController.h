#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

// The entrance of the shop's items: hidden before the scene fades in, then one after another faded
// in with one pulse. The shell's start and load hooks call it.
class ShopController : public engine::Component {
public:
    std::vector<engine::Handle<engine::CanvasGroup>> allItems;
    float scaleValue = 1.06f;
    float scaleDuration = 0.15f;
    float fadeDuration = 0.3f;
    // Seconds of real time between two items.
    float delay = 0.1f;

    void OnStart();
    void OnSceneLoaded();

private:
    engine::Task Enter();
};
