/*
 * Checks when the rating component asks for a review, launches the review flow or falls back to
 * the store page. Loading the scene makes the component, and its first frame sends a request ahead
 * of any press; the tests answer that request and later ones through a fake review manager. A
 * press uses a ready answer, or else sends a request of its own, and a failure after a press leads
 * to the store page. The outcome is read from the fake's lists of requests and flows and from the
 * opened addresses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/AppRating.h"
#include "support/EngineTest.h"
#include "support/FakeServicesPlatform.h"

namespace {

constexpr const char* kStore = "https://store.example/store/apps/details?id=";
const std::string kStorePage = std::string(kStore) + "com.travent.equagrid";

class AppRatingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene is built only when it is loaded, so this reads storePageAddress at that point.
        // A derived fixture has to change the address before calling this SetUp.
        engine::SceneManager::RegisterScene("Rate", [this](engine::Scene& scene) {
            rating = &scene.CreateRoot("AppRating").AddComponent<AppRating>();
            rating->storePageAddress = storePageAddress;
            // Installed before the first frame, in which the component sends its first request.
            // The fake is handed over, and review keeps a plain pointer to it for the tests.
            rating->makeReviewManager = [this] {
                auto fake = std::make_unique<FakeReviewManager>();
                review = fake.get();
                return fake;
            };
        });
        engine::SceneManager::LoadScene("Rate");
        // Carries out the load at once, so the component exists before the frame below runs.
        engine::SceneManager::ApplyPending();
        driver.Frames(1);
    }
    void Launch() {
        rating->RateAndReview();
        driver.Frames(1);
    }
    const std::vector<std::string>& Opened() const { return engine::Device::openedURLs(); }

    std::string storePageAddress = kStore;
    AppRating* rating = nullptr;
    FakeReviewManager* review = nullptr;
};

TEST_F(AppRatingTest, AReadyReviewLaunchesAtOnceAndTheNextLaunchAsksAgainInForcedMode) {
    ASSERT_EQ(review->requests.size(), 1u);
    // Answered before anyone presses, so the press below can launch the flow without another
    // request.
    review->AnswerRequest(true);
    driver.Frames(1);

    Launch();
    ASSERT_EQ(review->flows.size(), 1u);
    review->flows[0]->Complete(platform::ReviewOperation::NoError);
    driver.Frames(2);
    EXPECT_TRUE(Opened().empty());

    Launch();
    // The first answer was used up by the first flow, so the second press has to ask again.
    EXPECT_EQ(review->requests.size(), 2u);
    review->AnswerRequest(false);
    driver.Frames(2);
    // Still only the first flow: a failed request launches none and goes straight to the store
    // page.
    EXPECT_EQ(review->flows.size(), 1u);
    EXPECT_EQ(Opened(), std::vector<std::string>{kStorePage});
}

TEST_F(AppRatingTest, ARunningPreRequestIsReplacedByAForcedOne) {
    // The first request is still unanswered, so the press sends a second one and no longer waits
    // for the first.
    Launch();
    ASSERT_EQ(review->requests.size(), 2u);
    // The stopped pre-request's answer changes nothing.
    review->requests[0]->result = std::make_shared<platform::ReviewInfo>();
    // The result is filled in first, so this is a complete success, and still it must not launch a
    // flow.
    review->requests[0]->Complete(platform::ReviewOperation::NoError);
    driver.Frames(2);
    EXPECT_TRUE(review->flows.empty());

    review->AnswerRequest(true);
    driver.Frames(2);
    EXPECT_EQ(review->flows.size(), 1u);
}

TEST_F(AppRatingTest, AFailedFlowOpensTheStorePageOnceAndASecondPressWhileItRunsDoesNothing) {
    review->AnswerRequest(true);
    driver.Frames(1);
    Launch();
    // The flow from the first press is still running, so this one adds neither a flow nor a
    // request.
    Launch();
    ASSERT_EQ(review->flows.size(), 1u);
    EXPECT_EQ(review->requests.size(), 1u);
    review->flows[0]->Complete(7);
    driver.Frames(2);
    EXPECT_EQ(Opened(), std::vector<std::string>{kStorePage});
}

// The same failed answer that opens the store page after a press is dropped here, because nobody
// has pressed yet.
TEST_F(AppRatingTest, APreRequestThatFailsIsSilent) {
    review->AnswerRequest(false);
    driver.Frames(2);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(CountLogged(engine::LogType::Warning) + CountLogged(engine::LogType::Error), 0);
}

class AppRatingWithoutStoreTest : public AppRatingTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which copies the address into the component while
        // loading the scene.
        storePageAddress.clear();
        AppRatingTest::SetUp();
    }
};

TEST_F(AppRatingWithoutStoreTest, WithNoStoreAddressTheFallbackWarnsAndOpensNothing) {
    review->AnswerRequest(false);
    // The failed first request leaves nothing ready, so this press asks again; only the failure of
    // that second request reaches the fallback.
    Launch();
    review->AnswerRequest(false);
    driver.Frames(2);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(Logged("[Review] No store page address is set: the store page is not opened"));
}

}  // namespace
