#include <gtest/gtest.h>

#include "core/SceneLoader.h"
#include "engine/Scene.h"
#include "support/GameSceneTest.h"

namespace {

class ReloadSceneTest : public GameSceneTest {};

// "Reload" leaves every scene, the game and one on top of it too, for the menu alone on its first frame.
TEST_F(ReloadSceneTest, ReloadOpensTheMenuAloneOnItsFirstFrame) {
    Boot();
    StartFromMenu("Easy");
    engine::SceneManager::LoadScene("Shop", engine::LoadSceneMode::Additive);
    automation.Frames(1);
    SceneLoader::Instance().OpenScene(ScenesData::Reload, engine::LoadSceneMode::Single);
    automation.Frames(1);
    ASSERT_NE(engine::SceneManager::GetSceneByName(ScenesData::Reload), nullptr);
    automation.Frames(1);
    std::vector<std::string> loaded;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) loaded.push_back(scene->name());
    EXPECT_EQ(loaded, std::vector<std::string>{"MainMenu"});
}

}  // namespace
