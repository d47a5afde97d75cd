/*
 * Tests the push module and the menu step that asks for the notification permission, over a
 * scripted permission facility and push client. With the permission granted, the step moves on at
 * once; otherwise it sends a request, and the test hands over the answer when it likes. The answer
 * decides what is stored, saved and logged, and a counter on the event bus shows how often the
 * step ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"
#include "services/PushController.h"
#include "support/FakeServicesPlatform.h"
#include "support/ModuleTest.h"

namespace {

using Callbacks = platform::PermissionCallbacks;
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

// Counts the main menu's next-step events.
class NextStepCounter : public engine::Component, public IMainMenuInitSequenceHandler {
public:
    int steps = 0;
    void OnNext() override { ++steps; }

protected:
    // Paired with the Unsubscribe in OnDestroy, so the bus keeps no pointer to a destroyed
    // counter.
    void Awake() override { EventBusSystem::EventBus::Subscribe(this); }
    void OnDestroy() override { EventBusSystem::EventBus::Unsubscribe(this); }
};

class PushControllerTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // Started ahead of the push module, since the answers end up in this storage.
        storage = &StartDataStorage();
        auto fakePermissions = std::make_unique<FakePermissions>();
        auto fakeClient = std::make_unique<FakePushClient>();
        // Both raw pointers are taken before the moves below empty the unique_ptrs.
        permissions = fakePermissions.get();
        client = fakeClient.get();
        push = &AddModule<PushController>("PushController", "push-app-1", std::move(fakeClient), std::move(fakePermissions));
        StartModules({push});
        counter = &AddModule<NextStepCounter>("Counter");
        // Each test calls Init itself, after it has scripted the permission.
        step = &AddModule<PushPermission>("PushPermission");
    }
    // Reads the save file and not the storage in memory, to tell a saved answer from one that is
    // merely held.
    NotificationPermissionGranted Saved() const {
        return PlayerData::FromJson(nlohmann::ordered_json::parse(SaveFileText())).notificationPermission;
    }

    DataStorage* storage = nullptr;
    FakePermissions* permissions = nullptr;
    FakePushClient* client = nullptr;
    PushController* push = nullptr;
    NextStepCounter* counter = nullptr;
    PushPermission* step = nullptr;
};

TEST_F(PushControllerTest, TheClientStartsWithTheApplicationId) {
    EXPECT_EQ(client->started, std::vector<std::string>{"push-app-1"});
    EXPECT_TRUE(PushController::Initialized());
}

TEST_F(PushControllerTest, AGrantedPermissionMovesOnAtOnceWithoutASave) {
    permissions->granted = true;
    std::string before = SaveFileText();
    step->Init();
    EXPECT_EQ(counter->steps, 1);
    EXPECT_TRUE(permissions->requested.empty());
    EXPECT_TRUE(Logged("Permission \"android.permission.POST_NOTIFICATIONS\" granted."));
    EXPECT_EQ(SaveFileText(), before);
}

struct AnswerCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Points to the callback that the facility is to call, so that one test body serves each
    // answer.
    std::function<void(const std::string&)> Callbacks::*handler;
    NotificationPermissionGranted stored;
    // Null for an answer that logs nothing of its own; the test then expects the save to stay at
    // Unknown.
    const char* logSuffix;
};

class PermissionAnswerStepTest : public PushControllerTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(PermissionAnswerStepTest, EachAnswerIsStoredAndEndsTheStepOnce) {
    const AnswerCase& c = GetParam();
    step->Init();
    ASSERT_EQ(permissions->requested, std::vector<std::string>{kPermission});
    // The step stays open until an answer comes.
    EXPECT_EQ(counter->steps, 0);

    permissions->Answer(c.handler);
    // A facility answering twice ends nothing more.
    permissions->Answer(c.handler);
    // A late answer of another kind must not replace the first: after Granted, a dismissal still
    // leaves Granted stored.
    permissions->Answer(&Callbacks::PermissionRequestDismissed);

    EXPECT_EQ(counter->steps, 1);
    EXPECT_EQ(storage->PlayerData.notificationPermission, c.stored);
    if (c.logSuffix) {
        EXPECT_TRUE(Logged(std::string(kPermission) + c.logSuffix));
        EXPECT_EQ(Saved(), c.stored);
    } else {
        EXPECT_EQ(Saved(), NotificationPermissionGranted::Unknown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PermissionAnswerStepTest,
    testing::Values(AnswerCase{"Granted", &Callbacks::PermissionGranted, NotificationPermissionGranted::Granted,
                               " PermissionCallbacks_PermissionGranted"},
                    AnswerCase{"Denied", &Callbacks::PermissionDenied, NotificationPermissionGranted::AskLater,
                               " PermissionCallbacks_PermissionDenied"},
                    AnswerCase{"DeniedForGood", &Callbacks::PermissionDeniedAndDontAskAgain, NotificationPermissionGranted::DontAsk,
                               " PermissionDeniedAndDontAskAgain"},
                    AnswerCase{"Dismissed", &Callbacks::PermissionRequestDismissed, NotificationPermissionGranted::Unknown, nullptr}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(PushControllerTest, ADeniedPermissionIsAskedAgainAtTheNextStart) {
    step->Init();
    permissions->Answer(&Callbacks::PermissionDenied);
    // The stored AskLater does not stop a second request. Each Init opens a step of its own, hence
    // two steps after two answers.
    step->Init();
    EXPECT_EQ(permissions->requested.size(), 2u);
    permissions->Answer(&Callbacks::PermissionDeniedAndDontAskAgain);
    EXPECT_EQ(counter->steps, 2);
    EXPECT_EQ(Saved(), NotificationPermissionGranted::DontAsk);
}

TEST_F(PushControllerTest, AnAnswerAfterTheMenuIsGoneIsStoredButStartsNoStep) {
    step->Init();
    engine::GameObject::Destroy(&step->gameObject());
    // Lets the destruction take effect, so that the answer arrives when the step is gone while its
    // request is still open.
    driver.Frames(1);
    permissions->Answer(&Callbacks::PermissionGranted);
    EXPECT_EQ(counter->steps, 0);
    EXPECT_EQ(Saved(), NotificationPermissionGranted::Granted);
}

}  // namespace
