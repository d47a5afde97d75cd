#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataStorage.h"
#include "core/EventInterfaces.h"
#include "core/MetricsController.h"
#include "core/ServerTime.h"
#include "services/AdsController.h"
#include "support/AnalyticsFakes.h"
#include "support/FakeAdsSdk.h"
#include "support/ModuleTest.h"

// Hears what the reward screens raise: the scene shell's close switch and balance changes.
class RewardEvents : public engine::Component, public ISceneCloseHandler, public ICurrencyHandler {
public:
    std::vector<bool> canClose;
    int balanceUpdates = 0;

    void OnClose() override {}
    void OnSetIsCanClose(bool isCanClose) override { canClose.push_back(isCanClose); }
    void OnUpdate() override { ++balanceUpdates; }

protected:
    void Awake() override { EventBusSystem::EventBus::Subscribe(this); }
    void OnDestroy() override { EventBusSystem::EventBus::Unsubscribe(this); }
};

// The modules the reward screens use, started: the save, a game clock the test moves, analytics
// with fake clients and ads over a scripted SDK with a rewarded ad loaded.
class RewardModulesTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        ServerTime& time = AddModule<ServerTime>("ServerTime", false, SerializableDateTime(), [this] {
            now = now.AddSeconds(clockStep);
            return now;
        });
        auto product = std::make_unique<platform::FakeProductAnalytics>();
        auto mobile = std::make_unique<platform::FakeMobileAnalytics>();
        MetricsController& metrics = AddModule<MetricsController>(
            "MetricsController",
            MetricsController::Clients{std::move(product), std::move(mobile), std::make_unique<platform::FakeAppPlatform>()},
            MetricsController::Keys{"", "", "mobile-key"});
        auto fakeSdk = std::make_unique<FakeAdsSdk>();
        sdk = fakeSdk.get();
        AdsController::Config config;
        config.adUnitIds = {"unit-interstitial", "unit-rewarded", "unit-banner"};
        AdsController& ads = AddModule<AdsController>("AdsController", config, std::move(fakeSdk));
        ads.Initialize();
        sdk->CompleteInitialization();
        StartModules({&storage, &time, &metrics});
        LoadRewarded();
        events = &AddModule<RewardEvents>("Events");
    }
    // Answers the SDK's pending rewarded load with an ad.
    void LoadRewarded() {
        while (sdk->PendingLoads(FakeAdsSdk::Kind::Rewarded) > 0) sdk->CompleteLoad(FakeAdsSdk::Kind::Rewarded, true);
    }
    const FakeAdsSdk::Shown& LastAd() const { return sdk->shown.back(); }
    ::PlayerData& Record() const { return DataStorage::Instance().PlayerData; }
    ::PlayerData Saved() const { return PlayerData::FromJson(nlohmann::ordered_json::parse(SaveFileText())); }
    int Sent(const std::string& metric) const {
        int count = 0;
        for (const Line& line : logs) count += line.message == "[Metrics] Sending " + metric;
        return count;
    }

    engine::DateTime now = *engine::DateTime::ParseIsoAsWritten("2026-05-12T09:00:00");
    // How far the clock moves at every reading.
    double clockStep = 0;
    FakeAdsSdk* sdk = nullptr;
    RewardEvents* events = nullptr;
};
