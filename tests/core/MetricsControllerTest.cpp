/*
 * Tests the metrics module with fakes in place of its three analytics clients. Start builds the
 * fakes, gives them to the module and starts it after the storage. The tests then set off events,
 * frames and application signals and read what each fake recorded. The clients start one after
 * another, and a failure ends the chain, so the tests also cover which clients still receive
 * events after each kind of failure.
 */
#include <gtest/gtest.h>

#include "core/MetricsController.h"
#include "support/AnalyticsFakes.h"
#include "support/ModuleTest.h"

using platform::DependencyStatus;

namespace {

class MetricsControllerTest : public ModuleTest {
protected:
    MetricsController& Start() {
        auto productClient = std::make_unique<platform::FakeProductAnalytics>();
        auto mobileClient = std::make_unique<platform::FakeMobileAnalytics>();
        auto appClient = std::make_unique<platform::FakeAppPlatform>();
        // The raw pointers are taken before the clients are moved into the module. The module then
        // owns the fakes, so the pointers are valid only while it lives.
        product = productClient.get();
        mobile = mobileClient.get();
        app = appClient.get();
        // The results must be in place before StartModules, because the module starts its clients
        // there.
        product->initializeResult = productResult;
        mobile->activateResult = mobileResult;
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        MetricsController& metrics = AddModule<MetricsController>(
            "MetricsController", MetricsController::Clients{std::move(productClient), std::move(mobileClient), std::move(appClient)},
            MetricsController::Keys{"http://127.0.0.1:9/events", "0123456789abcdef0123456789abcdef", "mobile-key"});
        StartModules({&storage, &metrics});
        return metrics;
    }

    // Left at their defaults, both mean success. A test that wants a failure sets one before
    // calling Start.
    platform::AnalyticsStatus productResult, mobileResult;
    platform::FakeProductAnalytics* product = nullptr;
    platform::FakeMobileAnalytics* mobile = nullptr;
    platform::FakeAppPlatform* app = nullptr;
};

}  // namespace

TEST_F(MetricsControllerTest, StartsTheClientsInOrderWithTheirConfiguration) {
    Start();
    EXPECT_EQ(product->serverUrl, "http://127.0.0.1:9/events");
    EXPECT_TRUE(product->logging);
    EXPECT_TRUE(product->sessionEvents);
    EXPECT_EQ(product->initializedWithKey, "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(mobile->activatedWith);
    EXPECT_EQ(mobile->activatedWith->apiKey, "mobile-key");
    EXPECT_EQ(mobile->activatedWith->sessionTimeout, 20);
    EXPECT_TRUE(mobile->activatedWith->crashReporting);
    EXPECT_TRUE(mobile->activatedWith->statisticsSending);
    // The check has only begun here. Its result comes later, when a test calls CompleteCheck.
    EXPECT_TRUE(app->checkStarted);
}

TEST_F(MetricsControllerTest, TheFirstLaunchCountsAsANewInstallAndIsClearedAndSaved) {
    Start();
    // The value passed on is the opposite of the saved flag: a first launch is no update, and each
    // later launch is one.
    EXPECT_FALSE(mobile->activatedWith->firstActivationAsUpdate);
    EXPECT_FALSE(DataStorage::Instance().PlayerData.isFirstLaunchMetrics);
    EXPECT_NE(SaveFileText().find("\"isFirstLaunchMetrics\":false"), std::string::npos);

    SetUp();  // the next launch, over the same save file
    // Start makes new fakes and points the fields at them, so the check below reads the second
    // launch only.
    Start();
    EXPECT_TRUE(mobile->activatedWith->firstActivationAsUpdate);
}

TEST_F(MetricsControllerTest, EventsReachTwoClientsUntilTheCheckSucceedsAndThreeAfter) {
    MetricsController& metrics = Start();
    metrics.Send("hint_quiz");
    app->CompleteCheck(DependencyStatus::Available);
    // Gives the module a frame to take up the result before the next event is sent.
    driver.Frames(1);
    metrics.Send("quiz_finish");
    EXPECT_EQ(mobile->events, (std::vector<std::string>{"hint_quiz", "quiz_finish"}));
    EXPECT_EQ(product->events, (std::vector<std::string>{"hint_quiz", "quiz_finish"}));
    // The event sent before the check succeeded is not delivered afterwards, so this client has
    // only the second one.
    EXPECT_EQ(app->events, std::vector<std::string>{"quiz_finish"});
    EXPECT_TRUE(Logged("[Metrics] Sending hint_quiz"));
}

TEST_F(MetricsControllerTest, AFailedCheckIsAnErrorAndThatClientGetsNothing) {
    MetricsController& metrics = Start();
    app->CompleteCheck(DependencyStatus::UnavailableMissing);
    driver.Frames(1);
    metrics.Send("hint_daily_game");
    EXPECT_TRUE(app->events.empty());
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    // The failed check shuts out only its own client; the others go on receiving events.
    EXPECT_EQ(mobile->events.size(), 1u);
}

TEST_F(MetricsControllerTest, AFailingStartIsAWarningSkipsTheLaterStepsAndSendSkipsTheClient) {
    // The product client is the first to start, so its failure also keeps the mobile activation
    // and the check from happening.
    productResult = platform::AnalyticsStatus::Failed("the endpoint is not a URL");
    MetricsController& metrics = Start();
    EXPECT_TRUE(Logged("[Metrics] Starting the product analytics failed: the endpoint is not a URL"));
    EXPECT_FALSE(mobile->activatedWith);
    EXPECT_FALSE(app->checkStarted);
    // The flag is cleared only once the mobile client has been activated, so the next launch can
    // still be counted as a new install.
    EXPECT_TRUE(DataStorage::Instance().PlayerData.isFirstLaunchMetrics);
    metrics.Send("hint_casual_game");
    EXPECT_TRUE(product->events.empty());
    EXPECT_TRUE(mobile->events.empty());
    EXPECT_TRUE(Logged("[Metrics] Sending hint_casual_game"));
    // The module reports itself as ready in spite of the failure, so analytics cannot hold up the
    // rest of the start-up.
    EXPECT_TRUE(MetricsController::Initialized());
}

TEST_F(MetricsControllerTest, AFailedMobileActivationLeavesTheProductClientWorking) {
    mobileResult = platform::AnalyticsStatus::Failed("no key store");
    MetricsController& metrics = Start();
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    // The mobile step comes second: its failure stops the third client, but the product client is
    // already running and keeps its events.
    EXPECT_FALSE(app->checkStarted);
    metrics.Send("finish_game_claim_x3");
    EXPECT_TRUE(mobile->events.empty());
    EXPECT_EQ(product->events.size(), 1u);
    engine::Engine::Get().SendApplicationPause(true);
    // A pause normally sends the mobile buffer, but a client that was not activated is left alone.
    EXPECT_EQ(mobile->sends, 0);
}

TEST_F(MetricsControllerTest, TheBufferIsSentOnPauseResumeAndQuitAndClientsAreDrainedEveryFrame) {
    Start();
    // Counted from here, because drains may already have happened during Start.
    int drains = product->drains;
    driver.Frames(3);
    EXPECT_EQ(product->drains, drains + 3);
    engine::Engine::Get().SendApplicationPause(true);
    engine::Engine::Get().SendApplicationPause(false);
    engine::Engine::Get().SendApplicationQuit();
    // One send each for the pause, the resume and the quit.
    EXPECT_EQ(mobile->sends, 3);
}

TEST_F(MetricsControllerTest, ASenderWithoutANameSendsAndLogsNothing) {
    Start();
    auto& sender = engine::SceneManager::GetActiveScene()->CreateRoot("Button").AddComponent<MetricSender>();
    // Taken after the component is created, so that only lines logged by Send can change the
    // count.
    size_t before = logs.size();
    sender.Send();
    EXPECT_EQ(logs.size(), before);
    sender.Set("wheel_free");
    sender.Send();
    EXPECT_EQ(mobile->events, std::vector<std::string>{"wheel_free"});
}
