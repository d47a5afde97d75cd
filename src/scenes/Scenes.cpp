#include "scenes/Scenes.h"

#include <optional>

#include "core/Assets.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/SpriteRegistry.h"
#include "progression/ProgressionPictures.h"
#include "scenes/EditorData.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScene.h"

namespace scenes {

namespace {
std::optional<EditorData>& Loaded() {
    static std::optional<EditorData> data;
    return data;
}
}  // namespace

const EditorData& EditorData::Get() {
    if (!Loaded()) LoadEditorData();
    return *Loaded();
}

engine::Color EditorData::ThemeColor(ColorThemeName themeName, ColorThemeEnum role) const {
    for (const ColorThemeData& theme : gameState.colorThemes) {
        if (theme.themeName != themeName) continue;
        for (const ColorThemeData::ColorPerEnum& entry : theme.colorsList)
            if (entry.type == role) return entry.color;
        break;
    }
    return {};
}

void LoadEditorData() {
    const std::filesystem::path& folder = Assets::Folder();
    Loaded() = EditorData{GameStateData::Load(folder), Animator::LoadTable(folder), ModuleList::Load(folder, KnownModules()),
                          PuzzleData::Load(folder), OperatorTable::Load(folder).Rows(),
                          StartupSettings::Read(engine::Settings::Main()), AchievementsData::Load(folder),
                          YearsTrophiesData::Load(folder)};
}

void RegisterScenes() {
    engine::SpriteRegistry::SetPictureSource(ProgressionPictures::Draw);
    engine::SceneManager::RegisterScene(StartupScene, BuildStartupScene);
    engine::SceneManager::RegisterScene("MainMenu", BuildMainMenuScene);
    engine::SceneManager::RegisterScene("Game", BuildGameScene);
    engine::SceneManager::RegisterScene("Shop", BuildShopScene);
    engine::SceneManager::RegisterScene("Onboarding", BuildOnboardingScene);
    engine::SceneManager::RegisterScene("Leaderboard", BuildLeaderboardScene);
    engine::SceneManager::RegisterScene("Region", BuildRegionScene);
    engine::SceneManager::RegisterScene("GameServicesTest", BuildGameServicesTestScene);
}

}  // namespace scenes
