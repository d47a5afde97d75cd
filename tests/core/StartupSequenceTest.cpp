/*
 * Runs the whole start-up with a frame driver: Init starts the listed modules, the loading
 * screen's bar moves as they finish, and the first scene opens once they are done. The fixture
 * records bar values and opened scenes, and the tests compare those lists. Calling SetUp again
 * within a test stands for a new launch, so it has to reset the recordings and the static
 * listeners.
 */
#include <gtest/gtest.h>

#include "core/Init.h"
#include "core/SceneLoader.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "support/ModuleTest.h"

namespace {

// Each N makes a distinct type, and so a distinct ModuleInstance base with an instance and an
// initialised state of its own; one class used five times would share them.
template <int N>
class Step : public TraventCore::ModuleInstance<Step<N>> {
public:
    void Init() override { this->MarkAsInitialized(); }
};

class StartupSequenceTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        opened.clear();
        barValues.clear();
        for (const char* name : {"MainMenu", "Onboarding"}) engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        engine::SceneManager::AddSceneLoadedListener([this](engine::Scene& scene, engine::LoadSceneMode) {
            opened.push_back(scene.name());
            openedAt = engine::Time::unscaledTime();
        });
        // Static, so handlers added by an earlier launch would otherwise still fire.
        TraventCore::ModuleManager::OnAllInitialized.Clear();
    }

    // DataStorage, SceneLoader and `steps` more modules behind a loading screen; parallel modules
    // start a second apart, so every move of the bar ends before the next one.
    Init& Build(int steps, float duration, bool parallel = false) {
        // With a duration of 0 the bar jumps straight to its new value, so barValues gets one
        // entry per module; a longer duration can add values in between.
        engine::Scene& scene = *engine::SceneManager::GetActiveScene();
        std::vector<engine::Handle<TraventCore::Module>> list;
        list.emplace_back(&AddModule<DataStorage>("DataStorage"));
        list.emplace_back(&AddModule<SceneLoader>("SceneLoader"));
        if (steps > 0) list.emplace_back(&AddModule<Step<1>>("Step1"));
        if (steps > 1) list.emplace_back(&AddModule<Step<2>>("Step2"));
        if (steps > 2) list.emplace_back(&AddModule<Step<3>>("Step3"));
        if (steps > 3) list.emplace_back(&AddModule<Step<4>>("Step4"));
        if (steps > 4) list.emplace_back(&AddModule<Step<5>>("Step5"));
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->Priority = static_cast<int>(i);
            list[i]->needParallelInit = parallel;
        }
        engine::GameObject& screen = scene.CreateRoot("LoadingScreen");
        slider = &screen.AddComponent<engine::Slider>();
        slider->onValueChanged.Add([this](float value) { barValues.push_back(value); });
        auto& loading = screen.AddComponent<InitializationSceneController>();
        loading.progressBar = slider;
        loading.duration = duration;
        auto& init = scene.CreateRoot("Init").AddComponent<Init>();
        init.modulesInstances = list;
        init.initializationSceneController = &loading;
        return init;
    }

    engine::Slider* slider = nullptr;
    std::vector<float> barValues;
    std::vector<std::string> opened;
    double openedAt = -1;
};

}  // namespace

TEST_F(StartupSequenceTest, TheFrameRateFollowsTheDisplayButNeverBelowSixty) {
    for (int hz : {50, 120}) {
        SetUp();
        engine::Application::SetRefreshRate(hz);
        Build(0, 0);
        driver.Frames(1);
        EXPECT_TRUE(Logged("[Refresh Rate] " + std::to_string(hz)));
        // 50 Hz is raised to 60, while 120 passes through.
        EXPECT_EQ(engine::Application::targetFrameRate(), hz < 60 ? 60 : hz);
    }
    engine::Application::SetRefreshRate(60);
}

TEST_F(StartupSequenceTest, SevenModulesMoveTheBarInSevenSteps) {
    Build(5, 0, true);
    driver.Seconds(8);
    // Five steps plus DataStorage and SceneLoader make seven; the share is cut down to a whole
    // number, as in 2 of 7 = 28.57 giving 28.
    EXPECT_EQ(barValues, (std::vector<float>{14, 28, 42, 57, 71, 85, 100}));
}

// A listed module whose object is gone before the start is skipped; the bar still reaches 100.
TEST_F(StartupSequenceTest, TheBarCountsOnlyTheModulesThatStart) {
    Build(2, 0, true);
    // Four modules are listed and three remain. Counting the lost one would give 25, 50 and 75,
    // and the bar would stop short of 100.
    engine::GameObject::Destroy(engine::SceneManager::GetActiveScene()->FindRoot("Step1"));
    driver.Seconds(6);
    EXPECT_EQ(barValues, (std::vector<float>{33, 66, 100}));
    EXPECT_EQ(opened, (std::vector<std::string>{"Onboarding"}));
}

TEST_F(StartupSequenceTest, TheFirstLaunchClearsAndSavesTheOnboardingFlagThenTheMainMenuOpens) {
    Build(1, 0.3f);
    driver.Seconds(3);
    EXPECT_EQ(opened, (std::vector<std::string>{"Onboarding"}));
    EXPECT_FALSE(DataStorage::Instance().PlayerData.isShowOnboarding);
    EXPECT_NE(SaveFileText().find("\"isShowOnboarding\":false"), std::string::npos);

    // Read before SetUp starts over, then written back, so that the second launch begins with the
    // record the first one saved.
    std::string file = SaveFileText();
    SetUp();  // the next launch
    data.Write("PlayerData.json", file);
    Build(1, 0.3f);
    driver.Seconds(3);
    EXPECT_EQ(opened, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(StartupSequenceTest, TheFirstSceneOpensAtThePollHalfASecondAfterTheLastModule) {
    double allDoneAt = -1;
    Build(1, 0.3f);
    driver.Frames(1);
    TraventCore::ModuleManager::OnAllInitialized.Add([&] { allDoneAt = engine::Time::unscaledTime(); });
    driver.Seconds(3);
    ASSERT_GE(allDoneAt, 0);
    // The tolerance is one and a half frames at 60 frames a second, as both times are taken on
    // frame boundaries.
    EXPECT_NEAR(openedAt - allDoneAt, 0.5, 1.5 / 60);
}

TEST_F(StartupSequenceTest, AnEmptyModuleListStillFillsTheBarAndOpensTheFirstScene) {
    engine::Scene& scene = *engine::SceneManager::GetActiveScene();
    DataStorage& storage = AddModule<DataStorage>("DataStorage");
    SceneLoader& loader = AddModule<SceneLoader>("SceneLoader");
    StartModules({&storage, &loader});  // started by an earlier start-up list
    engine::GameObject& screen = scene.CreateRoot("LoadingScreen");
    slider = &screen.AddComponent<engine::Slider>();
    slider->onValueChanged.Add([this](float value) { barValues.push_back(value); });
    auto& loading = screen.AddComponent<InitializationSceneController>();
    loading.progressBar = slider;
    auto& init = scene.CreateRoot("Init").AddComponent<Init>();
    init.initializationSceneController = &loading;
    driver.Seconds(2);
    ASSERT_FALSE(barValues.empty());
    // duration keeps its default here, so the bar may pass through other values and just the last
    // one is fixed.
    EXPECT_EQ(barValues.back(), 100);
    EXPECT_EQ(opened, (std::vector<std::string>{"Onboarding"}));
}

TEST_F(StartupSequenceTest, TheBarHandlersDoNothingOnceTheLoadingScreenIsGone) {
    Init& init = Build(2, 0.3f);
    engine::GameObject::Destroy(engine::SceneManager::GetActiveScene()->FindRoot("LoadingScreen"));
    driver.Seconds(3);
    // Init sits on an object of its own and outlives the screen: the modules still start, but no
    // step is counted and no scene opens.
    EXPECT_EQ(init.countLoadModules, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Step<2>::Initialized());
}
