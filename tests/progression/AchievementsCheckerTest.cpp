/*
 * Tests the queue that presents newly reached medals when a menu starts, with a probe in place of
 * the medal scene. OpenMenu imitates a launch: it starts the modules, loads a menu holding the
 * checker and calls its Init. The probe reports its start and its end over the event bus, and the
 * checker moves through its queue on these signals. Statistics set by Play reach the next launch
 * through the save file. The list of shown medals and the log run on across the launches of one
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/SceneLoader.h"
#include "core/ServerTime.h"
#include "progression/AchievementsChecker.h"
#include "support/ModuleTest.h"

namespace {

// Stands in for the medal scene: announces its start and its end, and keeps what it was told to show.
class MedalSceneProbe : public engine::Component, public IAchievementsShowHandler {
public:
    // Static because the scene builder creates a new probe for every medal scene and the list has
    // to outlast them.
    static inline std::vector<std::string> shown;
    void OnCanBeInited(const AchievementEntry& achievementEntry) override { shown.push_back(achievementEntry.ID); }

protected:
    // Subscribing in Awake, before Start announces the scene, means that an answer raised during
    // OnShown already reaches this probe.
    void Awake() override { EventBusSystem::EventBus::Subscribe(this); }
    void Start() override {
        EventBusSystem::EventBus::RaiseEvent<IAchievementHandler>([](IAchievementHandler& h) { h.OnShown(); });
    }
    // The end is announced from destruction, so it is raised when the medal scene is unloaded by
    // itself and also when another scene replaces everything.
    void OnDestroy() override {
        EventBusSystem::EventBus::RaiseEvent<IAchievementHandler>([](IAchievementHandler& h) { h.OnClosed(); });
        EventBusSystem::EventBus::Unsubscribe(this);
    }
};

// Counts how often the menu's start-up sequence is told to go on to its next step.
class NextStepProbe : public engine::Component, public IMainMenuInitSequenceHandler {
public:
    int next = 0;
    void OnNext() override { ++next; }

protected:
    void Awake() override { EventBusSystem::EventBus::Subscribe(this); }
    void OnDestroy() override { EventBusSystem::EventBus::Unsubscribe(this); }
};

AchievementEntry Entry(const char* id, AchievementType type, int value) { return {id, type, value, "medal", {}}; }

// The checker in a menu scene over the save module, the fixed test date and the scene loader.
class AchievementsCheckerTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Cleared here and not in OpenMenu, which calls the base class's SetUp directly. The list
        // can therefore span several launches within a test.
        MedalSceneProbe::shown.clear();
    }

    // A launch on `now` with the save file as the last one left it: the modules start, kept alive
    // as the start-up scene keeps them, the menu is built and its start-up step runs.
    void OpenMenu(const char* now) {
        ModuleTest::SetUp();
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        // The parsed date is dereferenced without a check, so `now` has to be valid ISO text.
        ServerTime& time = AddModule<ServerTime>("ServerTime", true, SerializableDateTime(*engine::DateTime::ParseIso(now)));
        SceneLoader& loader = AddModule<SceneLoader>("SceneLoader");
        for (TraventCore::Module* module : std::initializer_list<TraventCore::Module*>{&storage, &time, &loader})
            engine::SceneManager::DontDestroyOnLoad(module->gameObject());
        StartModules({&storage, &time, &loader});
        engine::SceneManager::RegisterScene(AchievementsChecker::MedalScene,
                                            [](engine::Scene& scene) { scene.CreateRoot("Medal").AddComponent<MedalSceneProbe>(); });
        // The builder runs when the scene loads and points `checker` and `steps` at the new
        // components. Pointers taken from an earlier launch must not be kept.
        engine::SceneManager::RegisterScene("Menu", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateRoot("Menu");
            checker = &root.AddComponent<AchievementsChecker>();
            checker->achievementsData = asset;
            steps = &root.AddComponent<NextStepProbe>();
        });
        engine::SceneManager::RegisterScene("Game", [](engine::Scene& scene) { scene.CreateRoot("Board"); });
        engine::SceneManager::LoadScene("Menu");
        // Carries out the requested load at once. Without it `checker` would not yet point at this
        // menu's component when Init is called on the next line.
        engine::SceneManager::ApplyPending();
        checker->Init();
        driver.Frames(2);
    }
    // The frames let the unload happen and the next queued medal open, so MedalOpen may be true
    // again right after this returns.
    void CloseMedal() {
        engine::SceneManager::UnloadScene(AchievementsChecker::MedalScene);
        driver.Frames(2);
    }
    // Lines logged since the test began, across launches.
    int Lines(const std::string& message) const {
        int n = 0;
        for (const Line& line : logs) n += line.message == message;
        return n;
    }
    bool MedalOpen() const { return engine::SceneManager::GetSceneByName(AchievementsChecker::MedalScene) != nullptr; }
    ::PlayerData& Data() { return DataStorage::Instance().PlayerData; }
    // Sets totals and does not add to them. Saving matters because the next OpenMenu starts from
    // the save file.
    void Play(int started, int won) {
        Data().allStatistics[Difficulty::Hard].gamesStarted = started;
        Data().allStatistics[Difficulty::Hard].gamesWon = won;
        DataStorage::Instance().SaveData();
    }

    AchievementsData asset{{Entry("Streak", AchievementType::DaysInRow, 0), Entry("Won5", AchievementType::GamesWon, 5),
                            Entry("Started1", AchievementType::OverallGames, 1), Entry("Won1", AchievementType::GamesWon, 1),
                            Entry("Won100", AchievementType::GamesWon, 100)}};
    AchievementsChecker* checker = nullptr;
    NextStepProbe* steps = nullptr;
};

}  // namespace

TEST_F(AchievementsCheckerTest, NewMedalsArePresentedOneAtATimeInCounterThenAssetOrderEachRecordedOnce) {
    OpenMenu("2025-03-05T09:00:00");
    EXPECT_EQ(MedalSceneProbe::shown, std::vector<std::string>{"Streak"}) << "threshold 0 is reached at the first check";
    CloseMedal();
    EXPECT_FALSE(MedalOpen());
    Play(7, 5);

    OpenMenu("2025-03-05T18:30:00");
    EXPECT_EQ(steps->next, 1) << "the next start-up step runs at once";
    // Won5 is on screen at this point and still in the list, so an id is not taken out when its
    // presentation begins. With 5 wins and 7 games, Won100 is the one entry not reached.
    EXPECT_EQ(checker->achievementIDsToGive, (std::vector<std::string>{"Won5", "Won1", "Started1"}));
    for (const char* id : {"Won5", "Won1", "Started1"}) EXPECT_EQ(Lines(std::string("[Achievements] [Give] ") + id), 1) << id;
    for (const char* id : {"Won5", "Won1", "Started1"}) {
        ASSERT_TRUE(MedalOpen()) << id;
        EXPECT_EQ(MedalSceneProbe::shown.back(), id);
        EXPECT_EQ(engine::SceneManager::GetLoadedScenes().size(), 2u) << "one medal scene at a time";
        ASSERT_TRUE(Data().achievements.ContainsKey(id));
        // The recorded time is the launch's fixed time to the second, and the save file must
        // already hold it while the medal is still open.
        EXPECT_EQ(Data().achievements[id].dateTime, engine::DateTime(2025, 3, 5, 18, 30, 0));
        EXPECT_NE(SaveFileText().find(std::string("\"") + id + "\":{\"dateTime\":\"2025-03-05T18:30:00\"}"), std::string::npos);
        CloseMedal();
    }
    EXPECT_FALSE(MedalOpen());
    EXPECT_TRUE(checker->achievementIDsToGive.empty());
    EXPECT_EQ(MedalSceneProbe::shown, (std::vector<std::string>{"Streak", "Won5", "Won1", "Started1"}));

    OpenMenu("2025-03-06T09:00:00");
    EXPECT_FALSE(MedalOpen()) << "nothing is presented twice";
    EXPECT_EQ(Data().achievements["Won5"].dateTime, engine::DateTime(2025, 3, 5, 18, 30, 0));
}

TEST_F(AchievementsCheckerTest, AMenuReplacedMidQueueTakesTheRestToTheNextMenu) {
    OpenMenu("2025-03-05T09:00:00");
    CloseMedal();
    // Two wins of three games reach Won1 and Started1 but not Won5, so one medal is still waiting
    // while Won1 is shown.
    Play(3, 2);
    OpenMenu("2025-03-05T10:00:00");
    ASSERT_EQ(MedalSceneProbe::shown.back(), "Won1");

    // Replacing the menu also destroys the open medal scene, which announces its end. That signal
    // must not bring up Started1 over the game. As it was never recorded, the next menu finds it
    // again and dates it 11:00, its own presentation.
    engine::SceneManager::LoadScene("Game");
    driver.Frames(3);
    EXPECT_FALSE(MedalOpen()) << "no medal over the game";
    EXPECT_FALSE(Data().achievements.ContainsKey("Started1"));

    OpenMenu("2025-03-05T11:00:00");
    EXPECT_EQ(MedalSceneProbe::shown.back(), "Started1");
    EXPECT_EQ(Data().achievements["Started1"].dateTime, engine::DateTime(2025, 3, 5, 11, 0, 0));
}

TEST_F(AchievementsCheckerTest, CountersFollowTheStatisticsAtEveryMenuAndTheStreakOncePerDay) {
    OpenMenu("2025-03-05T09:00:00");
    CloseMedal();
    Play(4, 1);
    OpenMenu("2025-03-06T09:00:00");
    EXPECT_EQ(Lines("[Achievements] GamesWon = 1"), 1);
    EXPECT_EQ(Lines("[Achievements] OverallGames = 4"), 1);
    // The launch on the first day does not log a streak of 1, the one on the following day does,
    // and the second launch on that day repeats 1 instead of raising it.
    EXPECT_EQ(Lines("[Achievements] DaysInRow = 1"), 1);
    while (MedalOpen()) CloseMedal();
    Play(0, 0);
    OpenMenu("2025-03-06T21:00:00");
    // One of the two lines comes from the very first launch, before any game, and the other from
    // the launch after the reset.
    EXPECT_EQ(Lines("[Achievements] GamesWon = 0"), 2) << "a reset lowers the counters";
    EXPECT_EQ(Lines("[Achievements] DaysInRow = 1"), 2);
    EXPECT_TRUE(Data().achievements.ContainsKey("Won1")) << "earned medals stay";
    EXPECT_NE(SaveFileText().find(R"("achievementsProgress":{"GamesWon":{"currentValue":0},"OverallGames":{"currentValue":0},"DaysInRow":{"currentValue":1}})"), std::string::npos);
}
