/*
 * Ties each scene name to the function that builds it. Nothing is built here: the scene manager
 * receives the functions, and a scene is later opened by its name.
 */
#include "scenes/Scenes.h"

#include "core/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "progression/AchievementsChecker.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScene.h"
#include "ui/GamePictures.h"

namespace scenes {

void RegisterScenes() {
    // Runs before the scenes are registered, so the pictures are known before a builder can ask
    // for one by name.
    RegisterGamePictures();
    engine::SceneManager::RegisterScene(StartupScene, BuildStartupScene);
    engine::SceneManager::RegisterScene("MainMenu", BuildMainMenuScene);
    engine::SceneManager::RegisterScene(ScenesData::SelectDifficulty, BuildSelectDifficultyScene);
    engine::SceneManager::RegisterScene("Game", BuildGameScene);
    engine::SceneManager::RegisterScene("Shop", BuildShopScene);
    engine::SceneManager::RegisterScene("WheelOfFortune", BuildWheelOfFortuneScene);
    engine::SceneManager::RegisterScene("Onboarding", BuildOnboardingScene);
    engine::SceneManager::RegisterScene(ScenesData::Reload, BuildReloadScene);
    // A literal name must match the string used to open the scene: the settings page opens
    // "RateUs" and "Onboarding" by the same spelling, and the compiler can't catch a difference.
    // Names held in constants don't carry that risk.
    engine::SceneManager::RegisterScene("RateUs", BuildRateUsScene);
    engine::SceneManager::RegisterScene("Leaderboard", BuildLeaderboardScene);
    engine::SceneManager::RegisterScene("Region", BuildRegionScene);
    engine::SceneManager::RegisterScene("GameServicesTest", BuildGameServicesTestScene);
    engine::SceneManager::RegisterScene(PuzzleCreatorScene, BuildPuzzleCreatorScene);
    engine::SceneManager::RegisterScene("Trophies", BuildTrophiesScene);
    engine::SceneManager::RegisterScene("Achievements", BuildAchievementsScene);
    engine::SceneManager::RegisterScene(AchievementsChecker::MedalScene, BuildAchievementShowScene);
    engine::SceneManager::RegisterScene("Statistics", BuildStatisticsScene);
}

}  // namespace scenes
