#include "scenes/Scenes.h"

#include <optional>

#include "core/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScene.h"

namespace scenes {

namespace {
std::optional<EditorData>& Loaded() {
    static std::optional<EditorData> data;
    return data;
}

// A stand-in scene until its own is built: the light background and its name.
void BuildPlaceholder(engine::Scene& scene, const std::string& title) {
    const EditorData& data = EditorData::Get();
    engine::GameObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& background = root.CreateChild("Background");
    engine::RectTransform::Of(background).Stretch();
    auto& image = background.AddComponent<engine::Image>();
    image.color = data.LightColor(ColorThemeEnum::Background);
    image.raycastTarget = false;
    engine::GameObject& label = root.CreateChild("Label");
    engine::RectTransform::Of(label).SetSizeDelta({984, 120});
    auto& text = label.AddComponent<engine::Text>();
    text.text = title;
    text.fontSize = 56;
    text.bold = true;
    text.color = data.LightColor(ColorThemeEnum::Font);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
}
}  // namespace

const EditorData& EditorData::Get() {
    if (!Loaded()) LoadEditorData();
    return *Loaded();
}

engine::Color EditorData::LightColor(ColorThemeEnum role) const {
    for (const ColorThemeData& theme : gameState.colorThemes) {
        if (theme.themeName != ColorThemeName::Light) continue;
        for (const ColorThemeData::ColorPerEnum& entry : theme.colorsList)
            if (entry.type == role) return entry.color;
    }
    return {};
}

void LoadEditorData() {
    const std::filesystem::path& folder = Assets::Folder();
    Loaded() = EditorData{GameStateData::Load(folder), Animator::LoadTable(folder), ModuleList::Load(folder, KnownModules())};
}

void RegisterScenes() {
    engine::SceneManager::RegisterScene(StartupScene, BuildStartupScene);
    engine::SceneManager::RegisterScene("MainMenu", BuildMainMenuScene);
    engine::SceneManager::RegisterScene("Game", BuildGameScene);
    engine::SceneManager::RegisterScene("Shop", BuildShopScene);
    engine::SceneManager::RegisterScene("Onboarding", [](engine::Scene& scene) { BuildPlaceholder(scene, "Onboarding"); });
}

}  // namespace scenes
