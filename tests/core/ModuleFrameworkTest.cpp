/*
 * Tests the start-up sequence that runs modules one after another in order of priority. Each test
 * creates modules as objects in a scene and lists them for the manager, and the frame driver then
 * lets the sequence move on. The modules write their names into a shared list as they start, which
 * shows the order, and a callback tells when the whole sequence is done. Failing, duplicate,
 * nested and never-ending modules are covered as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Module.h"
#include "core/ModuleManager.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

using namespace TraventCore;
using engine::GameObject;
using engine::Scene;
using engine::SceneManager;

namespace {

// Shared by all the test modules and emptied in SetUp. A name stands here as soon as Init is
// entered, even if that Init then throws or never finishes.
std::vector<std::string> started;

// Each test module type has its own singleton, as every real module class does.
template <int N>
class TestModule : public ModuleInstance<TestModule<N>> {
public:
    // MarkAtOnce reports completion inside Init, Never leaves the manager waiting, and Throw fails
    // before completion is reported.
    enum class Mode { MarkAtOnce, Never, Throw };
    Mode mode = Mode::MarkAtOnce;
    bool sawItselfAsInstance = false;
    void Init() override {
        started.push_back(this->gameObject().name());
        // The instance has to be registered before Init runs, so that a module can already be
        // reached through Instance from there.
        sawItselfAsInstance = &ModuleInstance<TestModule<N>>::Instance() == this;
        if (mode == Mode::Throw) throw std::runtime_error("disk on fire");
        if (mode == Mode::MarkAtOnce) this->MarkAsInitialized();
    }
};

class ModuleFrameworkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        started.clear();
        SceneManager::RegisterScene("Startup", [](Scene&) {});
        SceneManager::LoadScene("Startup");
        // Carries out the requested load, so that Make has an active scene to create its objects
        // in.
        SceneManager::ApplyPending();
    }
    template <int N>
    TestModule<N>& Make(const std::string& name, int priority, bool parallel = false) {
        auto& m = SceneManager::GetActiveScene()->CreateRoot(name).AddComponent<TestModule<N>>();
        m.Priority = priority;
        m.needParallelInit = parallel;
        return m;
    }
    void Run(std::vector<Module*> list) {
        // The manager object ends with this function, while the sequence goes on over later frames
        // through the static side of the class.
        ModuleManager manager(list);
        // Added before the start, so that the signal cannot be missed.
        ModuleManager::OnAllInitialized.Add([this] { allDone = true; });
        ModuleManager::StartInitialize();
    }
    bool allDone = false;
};

TEST_F(ModuleFrameworkTest, StartsInAscendingPriorityWithTiesInListOrder) {
    // A braced list is evaluated from left to right, so the list order is A, B, C, D. Sorted by
    // priority this gives D (-3), B (1), then A and C, which share 5 and keep their order.
    std::vector<Module*> list{&Make<1>("A", 5), &Make<2>("B", 1), &Make<3>("C", 5), &Make<4>("D", -3)};
    Run(list);
    driver.Frames(10);
    EXPECT_EQ(started, (std::vector<std::string>{"D", "B", "A", "C"}));
    EXPECT_TRUE(allDone);
}

TEST_F(ModuleFrameworkTest, AModuleDoneInsideInitStillReportsOnALaterFrame) {
    auto& first = Make<1>("first", 0);
    Make<2>("second", 1);
    Run({&first, SceneManager::GetActiveScene()->FindRoot("second")->GetComponent<Module>()});
    // The first module is already done at this point, yet the second waits for the next frame.
    EXPECT_EQ(started, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(first.sawItselfAsInstance);
    driver.Frames(1);
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
    // A started module is moved to the scene that is kept alive, so loading another scene does not
    // take it away.
    EXPECT_TRUE(first.gameObject().scene() == &SceneManager::KeepAliveScene());
}

TEST_F(ModuleFrameworkTest, AParallelModuleThatNeverFinishesReleasesTheNextAfterOneSecond) {
    auto& slow = Make<1>("slow", 0, true);
    slow.mode = TestModule<1>::Mode::Never;
    auto& next = Make<2>("next", 1);
    Run({&slow, &next});
    // After 59 frames the one-second limit has not been reached; two more, 61 in all, go past it.
    driver.Frames(59);
    EXPECT_EQ(started.size(), 1u);
    driver.Frames(2);
    EXPECT_EQ(started.size(), 2u);
    // The wait was given up, but the module does not count as initialized. Its instance can be
    // reached all the same.
    EXPECT_FALSE(TestModule<1>::Initialized());
    EXPECT_EQ(&TestModule<1>::Instance(), &slow);
}

TEST_F(ModuleFrameworkTest, InstanceBeforeRegistrationThrowsTheAccessMessage) {
    try {
        // No other test uses number 7, so no instance of this type has been registered.
        TestModule<7>::Instance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "You trying to get access. before the initialization of module TestModule<7> completed");
    }
}

TEST_F(ModuleFrameworkTest, TimingLinesAddUpToTheTotal) {
    Run({&Make<1>("a", 0), &Make<2>("b", 1)});
    driver.Frames(5);
    // "TestModule<N> initialized! {elapsed}s   total : {total}s"
    std::vector<double> elapsed, totals;
    for (auto& l : logs) {
        // The markers are 14 and 12 characters long, which are the offsets used below to cut out
        // the two numbers. Lines that lack either marker are skipped.
        size_t at = l.message.find(" initialized! "), total = l.message.find("s   total : ");
        if (at == std::string::npos || total == std::string::npos) continue;
        elapsed.push_back(std::stod(l.message.substr(at + 14, total - at - 14)));
        totals.push_back(std::stod(l.message.substr(total + 12)));
    }
    ASSERT_EQ(elapsed.size(), 2u);
    // The total runs on across modules, so the second one equals both times added up.
    EXPECT_NEAR(totals[1], elapsed[0] + elapsed[1], 1e-9);
    EXPECT_TRUE(Logged("TestModule<1> start initialize..."));
}

// Start-up must never freeze: an empty list, a duplicate module and a throwing Init all let the
// sequence finish.
TEST_F(ModuleFrameworkTest, AnEmptyListFinishesOnALaterFrame) {
    Run({});
    // Even with nothing to start, completion is not signalled inside StartInitialize.
    EXPECT_FALSE(allDone);
    driver.Frames(1);
    EXPECT_TRUE(allDone);
}

TEST_F(ModuleFrameworkTest, ADuplicateModuleIsReportedAndSkipped) {
    auto& original = Make<1>("original", 0);
    // Both objects have the type TestModule<1> and so compete for the same singleton. The one
    // started first keeps it.
    auto& duplicate = Make<1>("duplicate", 1);
    Run({&original, &duplicate, &Make<2>("after", 2)});
    driver.Frames(5);
    EXPECT_EQ(started, (std::vector<std::string>{"original", "after"}));
    EXPECT_TRUE(allDone);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(ModuleFrameworkTest, AThrowingInitIsLoggedWithTheModuleNameAndTheSequenceGoesOn) {
    auto& broken = Make<1>("broken", 0);
    broken.mode = TestModule<1>::Mode::Throw;
    Run({&broken, &Make<2>("after", 1)});
    driver.Frames(5);
    // The text of the exception is kept in the log, and the manager moves on instead of letting it
    // escape.
    EXPECT_TRUE(Logged("TestModule<1> failed to initialize: disk on fire"));
    EXPECT_EQ(started, (std::vector<std::string>{"broken", "after"}));
    EXPECT_TRUE(allDone);
}

TEST_F(ModuleFrameworkTest, AModuleWithAParentIsRejected) {
    auto& holder = SceneManager::GetActiveScene()->CreateRoot("holder");
    auto& nested = holder.CreateChild("nested").AddComponent<TestModule<1>>();
    ModuleManager manager({&nested});
    try {
        // Unlike an exception from Init, this one reaches the caller. The start line is logged
        // before the check, but Init is not entered.
        ModuleManager::StartInitialize();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Singleton must be 1 in hierarchy");
    }
    EXPECT_TRUE(Logged("TestModule<1> start initialize..."));
    EXPECT_TRUE(started.empty());
}

}  // namespace
