#include "core/ReloadController.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"

namespace scenes {

void BuildReloadScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    // The one frame it is seen looks like the menu's.
    ui::Backdrop(root);
    scene.CreateRoot("Reload").AddComponent<ReloadController>();
}

}  // namespace scenes
