/*
 * Checks how the ads controller turns SDK events into the callbacks of a request. The fake SDK
 * initialises, loads and reports ad events only when a test tells it to, so each order of events
 * can be played exactly. A typical test makes the controller, completes the initialisation,
 * answers the first two loads, sends a request and then fires events on the newest entry in the
 * fake's list of shown ads. The central rule is that a request ends in one close callback, served
 * or not, and pays at most one reward. The start-up tests add a second module to see how long it
 * is held back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SceneLoader.h"
#include "services/AdsController.h"
#include "support/FakeAdsSdk.h"
#include "support/ModuleTest.h"

namespace {

using Kind = FakeAdsSdk::Kind;

class AdsControllerTest : public ModuleTest {
protected:
    // Builds the controller without initialising it. The raw pointer is taken before the fake is
    // moved into the module; moving a unique_ptr leaves the object where it is, so the test can go
    // on steering it through sdk.
    AdsController& MakeAds(bool isCanShowAds = true) {
        auto fake = std::make_unique<FakeAdsSdk>();
        sdk = fake.get();
        AdsController::Config config;
        config.isCanShowAds = isCanShowAds;
        config.adUnitIds = {"unit-interstitial", "unit-rewarded", "unit-banner"};
        return AddModule<AdsController>("AdsController", config, std::move(fake));
    }
    // Started, the SDK initialised and both first loads answered.
    AdsController& ReadyAds(bool isCanShowAds = true, bool loadsSucceed = true) {
        AdsController& ads = MakeAds(isCanShowAds);
        ads.Initialize();
        // The loads are requested only once the initialisation completes, so the two answers below
        // have to come after it.
        sdk->CompleteInitialization();
        sdk->CompleteLoad(Kind::Interstitial, loadsSucceed);
        sdk->CompleteLoad(Kind::Rewarded, loadsSucceed);
        return ads;
    }

    // Counters instead of flags, so that a callback fired twice shows up as 2.
    struct Calls {
        int shown = 0, closed = 0, rewarded = 0;
    };
    // The two show methods take their callbacks in different orders: shown then closed for an
    // interstitial, closed then rewarded for a rewarded ad. The lambdas hold calls by reference,
    // so it must outlive the events fired on that ad.
    static void Request(AdsController& ads, Kind kind, Calls& calls) {
        if (kind == Kind::Interstitial)
            ads.ShowInterstitial([&calls] { ++calls.shown; }, [&calls] { ++calls.closed; });
        else
            ads.ShowRewarded([&calls] { ++calls.closed; }, [&calls] { ++calls.rewarded; });
    }
    // Meant for the two full-screen kinds: anything but Interstitial gives Interstitial.
    static Kind Other(Kind kind) { return kind == Kind::Interstitial ? Kind::Rewarded : Kind::Interstitial; }

    // Null until MakeAds runs. The controller is handed the ownership, so this pointer must not be
    // deleted here.
    FakeAdsSdk* sdk = nullptr;
};

// Every way a request can go; all but the last cannot be served.
enum class Situation { NoPlugin, SwitchedOff, SdkNotReady, NoAd, SdkRefuses, FailsToOpen, WhileSameKindShows, WhileOtherKindShows, RepeatedEvents };

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct CloseOnceCase {
    const char* name;
    Situation situation;
    Kind kind;
};

class CloseOnceTest : public AdsControllerTest, public testing::WithParamInterface<CloseOnceCase> {};

// First the switch brings the controller into the situation, then one request is sent, then its
// counters are checked. The counters in first belong to the ad already on screen in the two While
// situations, those in calls to the request under test.
TEST_P(CloseOnceTest, EveryRequestEndsThroughItsCloseCallbackExactlyOnce) {
    const CloseOnceCase& c = GetParam();
    Calls calls, first;
    AdsController* ads = nullptr;
    switch (c.situation) {
        // The controller exists, but its Initialize is not called.
        case Situation::NoPlugin:
            ads = &MakeAds();
            break;
        case Situation::SwitchedOff:
            ads = &ReadyAds(false);
            break;
        // Initialize has been called, but the SDK has not answered, so no ad has been loaded yet.
        case Situation::SdkNotReady:
            ads = &MakeAds();
            ads->Initialize();
            break;
        case Situation::NoAd:
            ads = &ReadyAds(true, false);
            break;
        case Situation::SdkRefuses:
            ads = &ReadyAds();
            // Changed after both loads succeeded: an ad is there, and the refusal comes only when
            // it is about to be shown.
            sdk->canShow = false;
            break;
        case Situation::WhileSameKindShows:
        case Situation::WhileOtherKindShows:
            ads = &ReadyAds();
            Request(*ads, c.situation == Situation::WhileSameKindShows ? c.kind : Other(c.kind), first);
            // Reported as open, so an ad is really on screen when the second request arrives.
            sdk->shown.back().Open();
            break;
        // FailsToOpen and RepeatedEvents both need a ready controller; what sets them apart is the
        // events fired after the request.
        default:
            ads = &ReadyAds();
            break;
    }
    // Taken before the request because the While situations already have one ad in the list: 1
    // before and 1 after means the new request was not served.
    size_t shownBefore = sdk->shown.size();
    Request(*ads, c.kind, calls);
    bool served = sdk->shown.size() > shownBefore;

    if (c.situation == Situation::FailsToOpen) {
        ASSERT_TRUE(served);
        // The failure must end the request. The open, reward and close that follow are late events
        // and must add nothing, which the shared checks below confirm: closed 1, shown 0, rewarded
        // 0.
        sdk->shown.back().FailToOpen();
        sdk->shown.back().Open();
        sdk->shown.back().Reward();
        sdk->shown.back().Close();
        EXPECT_EQ(sdk->PendingLoads(c.kind), 1u) << "the next ad starts loading";
    }
    if (c.situation == Situation::RepeatedEvents) {
        ASSERT_TRUE(served);
        const FakeAdsSdk::Shown& ad = sdk->shown.back();
        ad.Open();
        ad.Open();
        ad.Paid();
        ad.Reward();
        ad.Close();
        ad.Close();
        ad.Reward();
        ad.FailToOpen();
        // Request passes no shown callback for a rewarded ad and no reward callback for an
        // interstitial, so those counters stay 0 for the other kind.
        EXPECT_EQ(calls.shown, c.kind == Kind::Interstitial ? 1 : 0);
        EXPECT_EQ(calls.rewarded, c.kind == Kind::Rewarded ? 1 : 0);
        EXPECT_EQ(calls.closed, 1);
        EXPECT_EQ(sdk->PendingLoads(c.kind), 1u) << "one close loads one next ad";
        // Leaves early because the shared checks below expect no shown and no reward callback,
        // which is wrong for an ad that was served.
        return;
    }
    EXPECT_EQ(calls.closed, 1);
    EXPECT_EQ(calls.shown, 0);
    EXPECT_EQ(calls.rewarded, 0);
    if (c.situation != Situation::FailsToOpen) {
        EXPECT_FALSE(served) << "the SDK is not asked to show";
    }

    if (c.situation == Situation::WhileSameKindShows || c.situation == Situation::WhileOtherKindShows) {
        EXPECT_EQ(first.closed, 0) << "the ad on screen is still showing";
        // The refused request added no entry, so the last one is still the ad that was on screen
        // before it.
        sdk->shown.back().Close();
        EXPECT_EQ(first.closed, 1) << "the ad on screen keeps its own request's callbacks";
        EXPECT_EQ(calls.closed, 1) << "the request ended unserved hears nothing more";
    }
}

// Nine situations with two kinds each give eighteen tests.
const CloseOnceCase kCloseOnceCases[] = {
    {"NoPluginInterstitial", Situation::NoPlugin, Kind::Interstitial},
    {"NoPluginRewarded", Situation::NoPlugin, Kind::Rewarded},
    {"SwitchedOffInterstitial", Situation::SwitchedOff, Kind::Interstitial},
    {"SwitchedOffRewarded", Situation::SwitchedOff, Kind::Rewarded},
    {"SdkNotReadyInterstitial", Situation::SdkNotReady, Kind::Interstitial},
    {"SdkNotReadyRewarded", Situation::SdkNotReady, Kind::Rewarded},
    {"NoAdInterstitial", Situation::NoAd, Kind::Interstitial},
    {"NoAdRewarded", Situation::NoAd, Kind::Rewarded},
    {"SdkRefusesInterstitial", Situation::SdkRefuses, Kind::Interstitial},
    {"SdkRefusesRewarded", Situation::SdkRefuses, Kind::Rewarded},
    {"FailsToOpenInterstitial", Situation::FailsToOpen, Kind::Interstitial},
    {"FailsToOpenRewarded", Situation::FailsToOpen, Kind::Rewarded},
    {"WhileSameKindShowsInterstitial", Situation::WhileSameKindShows, Kind::Interstitial},
    {"WhileSameKindShowsRewarded", Situation::WhileSameKindShows, Kind::Rewarded},
    {"WhileOtherKindShowsInterstitial", Situation::WhileOtherKindShows, Kind::Interstitial},
    {"WhileOtherKindShowsRewarded", Situation::WhileOtherKindShows, Kind::Rewarded},
    {"RepeatedEventsInterstitial", Situation::RepeatedEvents, Kind::Interstitial},
    {"RepeatedEventsRewarded", Situation::RepeatedEvents, Kind::Rewarded},
};
INSTANTIATE_TEST_SUITE_P(Requests, CloseOnceTest, testing::ValuesIn(kCloseOnceCases),
                         [](const testing::TestParamInfo<CloseOnceCase>& info) { return std::string(info.param.name); });

// The parameter is true when the reward comes before the close.
class RewardOrderTest : public AdsControllerTest, public testing::WithParamInterface<bool> {};

TEST_P(RewardOrderTest, AWatchedAdPaysOnceAndClosesOnceInEitherOrder) {
    bool rewardFirst = GetParam();
    AdsController& ads = ReadyAds();
    Calls calls;
    Request(ads, Kind::Rewarded, calls);
    // Copied, since the second request below adds another ad and back() then means that one, while
    // this test still needs to fire events on the old one.
    const FakeAdsSdk::Shown ad = sdk->shown.back();
    ad.Open();
    if (rewardFirst) {
        ad.Reward();
        ad.Close();
    } else {
        // The ad is let go of at its close; its reward still arrives.
        ad.Close();
        EXPECT_EQ(calls.rewarded, 0);
        ad.Reward();
    }
    EXPECT_EQ(calls.rewarded, 1);
    EXPECT_EQ(calls.closed, 1);
    EXPECT_TRUE(Logged("Rewarded ad rewarded the user. Type: coins, amount: 20."));

    // The next ad, once loaded, serves the next request, and the old one's late events stay its own.
    sdk->CompleteLoad(Kind::Rewarded, true);
    Calls next;
    Request(ads, Kind::Rewarded, next);
    ad.Reward();
    ad.Close();
    // The old ad's reward and close came before this line, so the single close counted for next
    // has to be from its own ad.
    sdk->shown.back().Close();
    EXPECT_EQ(next.rewarded, 0);
    EXPECT_EQ(next.closed, 1);
    EXPECT_EQ(calls.rewarded, 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, RewardOrderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "RewardThenClose" : "CloseThenReward"; });

TEST_F(AdsControllerTest, AnAdClosedEarlyOnlyClosesAndTheNextOneLoads) {
    AdsController& ads = ReadyAds();
    Calls calls;
    Request(ads, Kind::Rewarded, calls);
    sdk->shown.back().Open();
    sdk->shown.back().Close();
    EXPECT_EQ(calls.closed, 1);
    EXPECT_EQ(calls.rewarded, 0);
    // The close itself starts the next load; no new request is needed for it.
    EXPECT_EQ(sdk->PendingLoads(Kind::Rewarded), 1u);
    EXPECT_TRUE(Logged("Loading the rewarded ad."));
}

TEST_F(AdsControllerTest, AFailedLoadLeavesThatKindUnavailableForTheRun) {
    AdsController& ads = MakeAds();
    ads.Initialize();
    sdk->CompleteInitialization();
    sdk->CompleteLoad(Kind::Interstitial, false);
    sdk->CompleteLoad(Kind::Rewarded, true);
    EXPECT_TRUE(Logged("interstitial ad failed to load an ad with error : no fill"));
    // Two minutes pass so that a retry on a timer would have had its chance before the pending
    // loads are counted.
    driver.Seconds(120);
    for (int i = 0; i < 3; ++i) {
        Calls calls;
        Request(ads, Kind::Interstitial, calls);
        EXPECT_EQ(calls.closed, 1);
        EXPECT_EQ(calls.shown, 0);
    }
    EXPECT_EQ(sdk->PendingLoads(Kind::Interstitial), 0u) << "a failed load is not retried";
    EXPECT_TRUE(Logged("Interstitial ad is not ready yet."));
    Calls rewarded;
    Request(ads, Kind::Rewarded, rewarded);
    // Exactly one ad in the list also shows that none of the three interstitial requests reached
    // the SDK.
    EXPECT_EQ(sdk->shown.size(), 1u) << "the other kind still shows";
}

TEST_F(AdsControllerTest, TheSdkIsAskedForTheConfiguredUnitsOnlyOnceItIsReady) {
    AdsController& ads = MakeAds();
    ads.Initialize();
    EXPECT_EQ(sdk->initializeCalls, 1);
    EXPECT_TRUE(sdk->loadedUnitIds.empty());
    sdk->CompleteInitialization();
    // The banner unit is configured too, but completing the initialisation does not load it.
    EXPECT_EQ(sdk->loadedUnitIds, (std::vector<std::string>{"unit-interstitial", "unit-rewarded"}));
    // A second completion makes no second pair of wrappers.
    sdk->CompleteInitialization();
    EXPECT_EQ(sdk->loadedUnitIds.size(), 2u);
}

TEST_F(AdsControllerTest, HidingABannerThatDoesNotExistOnlyWarns) {
    AdsController& ads = ReadyAds();
    ads.HideBanner();
    EXPECT_TRUE(Logged("There are no active banners"));
}

// The module after the ads module in the start-up order waits for the SDK.
class AdsStartupTest : public AdsControllerTest {
protected:
    // The priorities put the ads controller first and the scene loader second. The manager is
    // built before the static start call and kept in a member, so it lives on while the test runs
    // frames.
    void Start() {
        AdsController& ads = MakeAds();
        ads.Priority = 0;
        SceneLoader& next = AddModule<SceneLoader>("SceneLoader");
        next.Priority = 1;
        manager = std::make_unique<TraventCore::ModuleManager>(std::vector<TraventCore::Module*>{&ads, &next});
        TraventCore::ModuleManager::StartInitialize();
    }
    std::unique_ptr<TraventCore::ModuleManager> manager;
};

TEST_F(AdsStartupTest, StartUpWaitsForTheSdk) {
    Start();
    driver.Seconds(5);
    EXPECT_FALSE(AdsController::Initialized());
    EXPECT_FALSE(SceneLoader::Exists()) << "the next module waits";
    sdk->CompleteInitialization();
    driver.Frames(2);
    EXPECT_TRUE(AdsController::Initialized());
    EXPECT_TRUE(SceneLoader::Initialized());
    // Brings the total to fifteen seconds, past the ten-second bound, so a time-out still running
    // after the answer would have logged its warning.
    driver.Seconds(10);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << "no time-out after the SDK answered";
}

TEST_F(AdsStartupTest, StartUpGoesOnAtTheBoundAndALateCompletionStillMakesTheAds) {
    Start();
    // 9.9 seconds are still too early and 10.1 are enough, which pins the bound at about ten
    // seconds without relying on a single frame.
    driver.Seconds(9.9);
    EXPECT_FALSE(SceneLoader::Exists());
    driver.Seconds(0.2);
    EXPECT_TRUE(AdsController::Initialized());
    EXPECT_TRUE(SceneLoader::Initialized());
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);

    sdk->CompleteInitialization();
    sdk->CompleteLoad(Kind::Rewarded, true);
    Calls calls;
    Request(AdsController::Instance(), Kind::Rewarded, calls);
    EXPECT_EQ(sdk->shown.size(), 1u) << "the late SDK serves ads";
    int done = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // the messages that begin with the text.
    for (const Line& line : logs) done += line.message.rfind("AdsController initialized!", 0) == 0;
    EXPECT_EQ(done, 1) << "done is signalled once";
}

}  // namespace
