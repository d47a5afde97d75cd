#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/GameObject.h"

namespace qorvel {

// One foldable section of the developer panel: its header's arrow points right when folded and
// down when open; a section may show only while a scene of a given name is loaded.
class DEVFoldingPanel : public engine::Component {
public:
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::GameObject> content;
    bool isFolded = false;
    // The arrow, turned through its transform.
    engine::Handle<engine::GameObject> foldIcon;
    bool isActiveOnCertainScene = false;
    std::string sceneName;

    void ToggleFold();

protected:
    // From its creation on: a section hidden at once never gets to its first frame.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ApplySceneRestriction();
    engine::Task RebuildAfterFrame();
    void RebuildLayouts();

    int sceneListener = 0;
};

}  // namespace qorvel
