#include "core/SceneLoader.h"
#include "engine/Scene.h"
#include "scenes/GameScenes.h"
#include "engine/ui/Canvas.h"
#include "scenes/UiKit.h"

namespace scenes {

using namespace scenes::ui;

void BuildOnboardingScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    Panel(Fill(root, "Background"), ColorThemeEnum::Background, 0).raycastTarget = false;
    LocalizedLabel(Rect(root, "Title", {984, 140}, {0, 420}), "Welcome", 72, ColorThemeEnum::Font, true)
        .wrapping = true;
    LocalizedLabel(Rect(root, "Rules", {900, 360}, {0, 120}), "HowToPlay", 40, ColorThemeEnum::FontDescription)
        .wrapping = true;
    TextButton(root, "Play", "Play", {720, 132}, {0, -260}, true,
               [] { SceneLoader::Instance().OpenScene(ScenesData::MainMenu, engine::LoadSceneMode::Single); });
}

}  // namespace scenes
