/*
 * Checks when the engine calls components and how scenes come and go. Recorder components append
 * each callback to a journal, and the tests compare it with the exact order expected. Scenes are
 * registered with a builder function, loading and unloading are queued, and the queue is applied
 * either directly by the fixture or at the end of a frame run by the driver. Many tests clear the
 * journal after the setup, so that just the step in question is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Points at the events of the running test. SetUp has to set it before the first Recorder is
// created, because each callback writes through it.
std::vector<std::string>* journal = nullptr;

// Writes "tag.Callback" for every callback, which makes the order across several objects readable
// in one list. It can also throw from Update to test how the engine contains an exception.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag, bool throwInUpdate = false) : tag_(std::move(tag)), throw_(throwInUpdate) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noted before the throw, so a failing call still appears in the journal.
        Note("Update");
        if (throw_) throw std::runtime_error("update failed on " + tag_);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& what) { journal->push_back(tag_ + "." + what); }
    std::string tag_;
    bool throw_;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the journal is in place before a test body can
        // build a scene.
        EngineTest::SetUp();
        journal = &events;
    }
    // Registers and loads a scene without running a frame. LoadScene just queues the request, so
    // ApplyPending is needed to have the scene ready on return, with no Start or Update called
    // yet.
    void LoadScene(const std::string& name, SceneManager::Builder builder, LoadSceneMode mode = LoadSceneMode::Single) {
        SceneManager::RegisterScene(name, std::move(builder));
        SceneManager::LoadScene(name, mode);
        SceneManager::ApplyPending();
    }
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, EveryComponentOfATreeIsCreatedBeforeAnyFirstFrameCall) {
    LoadScene("S", [](Scene& s) {
        auto& root = s.CreateRoot("root");
        root.AddComponent<Recorder>("a");
        root.CreateChild("child").AddComponent<Recorder>("b");
    });
    // Awake and OnEnable come in pairs, parent before child, and no Start is called until a frame
    // runs.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    events.clear();
    driver.Frames(2);
    // Start comes directly before the component's own first Update, not in a separate pass over
    // all components. The second frame has just the updates.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "b.Update", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallbacksUntilActivated) {
    GameObject* hidden = nullptr;
    LoadScene("S", [&](Scene& s) {
        hidden = &s.CreateRoot("hidden");
        hidden->AddComponent<Recorder>("h");
        // The component was added while the object was still active, yet it gets no Awake: the
        // callbacks wait until the builder has finished, and by then the object is inactive.
        hidden->SetActive(false);
    });
    driver.Frames(3);
    EXPECT_TRUE(events.empty());
    hidden->SetActive(true);
    // The first activation delivers the missed Awake together with OnEnable, inside SetActive and
    // not in the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    driver.Frames(1);
    hidden->SetActive(false);
    EXPECT_EQ(events.back(), "h.OnDisable");
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndHandlesReadAsGone) {
    GameObject* target = nullptr;
    LoadScene("S", [&](Scene& s) {
        target = &s.CreateRoot("target");
        target->AddComponent<Recorder>("t");
        target->CreateChild("leaf").AddComponent<Recorder>("l");
    });
    driver.Frames(1);
    // Handles are used because the raw pointer dangles once the object is gone, while a handle
    // then tests false and returns null.
    Handle<GameObject> handle(target);
    Handle<Recorder> component(target->GetComponent<Recorder>());
    events.clear();
    GameObject::Destroy(target);
    EXPECT_TRUE(handle);  // still there until the frame ends
    driver.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(handle.Get(), nullptr);
    // The destroyed tree still gets the update of this frame. Then the whole tree is disabled
    // before the first OnDestroy, parent before child in both passes.
    EXPECT_EQ(events, (std::vector<std::string>{"t.Update", "l.Update", "t.OnDisable", "l.OnDisable", "t.OnDestroy",
                                                "l.OnDestroy"}));
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndEndsOnlyThatCall) {
    LoadScene("S", [](Scene& s) {
        s.CreateRoot("bad").AddComponent<Recorder>("bad", true);
        s.CreateRoot("good").AddComponent<Recorder>("good");
    });
    driver.Frames(2);
    // One for each of the two frames: the component is not switched off after the first exception.
    // The other object is updated in both frames as well.
    EXPECT_EQ(CountLogged(LogType::Exception), 2);
    EXPECT_TRUE(Logged("update failed on bad"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "good.Update"), 2);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryActiveComponent) {
    LoadScene("S", [](Scene& s) { s.CreateRoot("o").AddComponent<Recorder>("o"); });
    // Drops Awake and OnEnable from the load. No frame is run, so Start and Update do not appear
    // below either.
    events.clear();
    Engine::Get().SendApplicationPause(true);
    Engine::Get().SendApplicationPause(false);
    Engine::Get().SendApplicationQuit();
    EXPECT_EQ(events, (std::vector<std::string>{"o.Pause(true)", "o.Pause(false)", "o.Quit"}));
}

TEST_F(LifecycleTest, SingleLoadReplacesScenesAdditiveLoadKeepsThemAndKeptAliveObjectsSurvive) {
    int loadedNotices = 0, activeChanges = 0;
    // The listeners are added before the first load, so scene A is included in the counts.
    SceneManager::AddSceneLoadedListener([&](Scene&, LoadSceneMode) { ++loadedNotices; });
    SceneManager::AddActiveSceneChangedListener([&](Scene*, Scene*) { ++activeChanges; });
    LoadScene("A", [](Scene& s) {
        auto& keep = s.CreateRoot("keeper");
        keep.AddComponent<Recorder>("keeper");
        SceneManager::DontDestroyOnLoad(keep);
        s.CreateRoot("a").AddComponent<Recorder>("a");
    });
    SceneManager::RegisterScene("B", [](Scene& s) { s.CreateRoot("b"); });
    SceneManager::RegisterScene("C", [](Scene& s) { s.CreateRoot("c"); });

    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // A is still the one loaded scene, since the request for B waits for the end of the frame.
    EXPECT_EQ(SceneManager::GetLoadedScenes().size(), 1u);  // queued until the frame ends
    driver.Frames(1);
    auto loaded = SceneManager::GetLoadedScenes();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->name(), "A");
    EXPECT_EQ(loaded[1]->name(), "B");
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");

    events.clear();
    SceneManager::LoadScene("C");
    driver.Frames(1);
    // Fetched again because the replacing load destroys A and B, and the pointers from the earlier
    // list must not be used after that.
    loaded = SceneManager::GetLoadedScenes();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->name(), "C");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "C");
    EXPECT_NE(std::find(events.begin(), events.end(), "a.OnDestroy"), events.end());
    // The keeper was created by A's builder but moved out of the scene, so it does not go down
    // with A.
    EXPECT_EQ(std::find(events.begin(), events.end(), "keeper.OnDestroy"), events.end());
    // Three scenes were loaded, but the active one changed just twice: to A and then to C, as B
    // was added beside A.
    EXPECT_EQ(loadedNotices, 3);
    EXPECT_EQ(activeChanges, 2);

    SceneManager::UnloadScene("C");
    driver.Frames(1);
    // Unloading the last scene leaves an empty list. The scene with the kept objects is not part
    // of that list and still holds the keeper.
    EXPECT_TRUE(SceneManager::GetLoadedScenes().empty());
    EXPECT_NE(SceneManager::KeepAliveScene().FindRoot("keeper"), nullptr);
}

// What a scene on top sees of the scene below as it goes: a replacing load marks every scene first.
TEST_F(LifecycleTest, ScenesAreMarkedUnloadingBeforeTheFirstOfThemGoes) {
    class Watcher : public Component {
    public:
        // Filled in by the scene's builder after the component is added, so it is set well before
        // OnDestroy uses it.
        std::vector<std::string>* seen = nullptr;
        void OnDestroy() override {
            Scene* below = SceneManager::GetSceneByName("Below");
            // The lower scene counts as staying when it is found, loaded and not marked. A scene
            // already removed gives null and so counts as going.
            seen->push_back(below && below->isLoaded() && !below->isUnloading() ? "below stays" : "below goes");
        }
    };
    std::vector<std::string> seen;
    LoadScene("Below", [](Scene& s) { s.CreateRoot("below"); });
    SceneManager::RegisterScene("Top", [&seen](Scene& s) { s.CreateRoot("top").AddComponent<Watcher>().seen = &seen; });
    SceneManager::RegisterScene("Other", [](Scene& s) { s.CreateRoot("other"); });
    EXPECT_FALSE(SceneManager::GetSceneByName("Below")->isUnloading());

    SceneManager::LoadScene("Top", LoadSceneMode::Additive);
    driver.Frames(1);
    // Just Top is unloaded here, so its watcher finds Below unmarked and records "below stays".
    SceneManager::UnloadScene("Top");
    driver.Frames(1);
    SceneManager::LoadScene("Top", LoadSceneMode::Additive);
    driver.Frames(1);
    // A replacing load removes both scenes. Top's watcher can see that Below is going too because
    // all scenes are marked before the first object is destroyed, whichever scene goes first.
    SceneManager::LoadScene("Other");
    driver.Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"below stays", "below goes"}));
    EXPECT_FALSE(SceneManager::GetSceneByName("Other")->isUnloading());
}

TEST_F(LifecycleTest, InstantiateWakesATemplateOnlyWhenItIsWhole) {
    LoadScene("S", [](Scene& s) { s.CreateRoot("root"); });
    GameObject* root = SceneManager::GetActiveScene()->FindRoot("root");
    GameObject& made = GameObject::Instantiate(
        [&](GameObject& o) {
            o.AddComponent<Recorder>("p");
            // Nothing may wake before the builder function returns, or the first component would
            // run Awake before the child "inner" exists.
            EXPECT_TRUE(events.empty());
            o.CreateChild("inner").AddComponent<Recorder>("q");
        },
        root, "made");
    EXPECT_EQ(made.parent(), root);
    // Once the tree is complete, the callbacks run before Instantiate returns, in the same order
    // as for a loaded scene.
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "q.Awake", "q.OnEnable"}));
}

TEST_F(LifecycleTest, SiblingOrderAndReparentingKeepTheWorldPosition) {
    LoadScene("S", [](Scene& s) {
        auto& a = s.CreateRoot("a");
        a.transform().SetLocalPosition({100, 50});
        a.transform().SetLocalScale({2, 2, 1});
        s.CreateRoot("b").transform().SetLocalPosition({10, 10});
    });
    Scene* s = SceneManager::GetActiveScene();
    GameObject* a = s->FindRoot("a");
    GameObject* b = s->FindRoot("b");
    b->SetParent(a);
    EXPECT_EQ(b->transform().position(), (Vector3{10, 10, 0}));
    // The world position stays at (10, 10), so the local one is recomputed from the parent's
    // position and scale: (10 - 100) / 2 = -45 and (10 - 50) / 2 = -20.
    EXPECT_EQ(b->transform().localPosition(), (Vector3{-45, -20, 0}));
    auto& c = a->CreateChild("c");
    // The new child starts behind b. Moving it to index 0 pushes b to index 1.
    c.SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0)->name(), "c");
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

}  // namespace
