#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "support/GameSceneTest.h"
#include "ui/RateSubmitController.h"

namespace {

constexpr const char* kCard = "RateUs/Canvas/RateUs/Card";

class RateUsTest : public GameSceneTest {
protected:
    void OpenRateUs() {
        Tap("MainMenu/Canvas/SafeArea/Tabs/Tab2");
        engine::RectTransform& content = engine::RectTransform::Of(*automation.Find("MainMenu/Canvas/SafeArea/Pages/Page2/Settings/List/Content"));
        content.SetAnchoredPosition({0, 1600});
        automation.Frames(2);
        Tap("MainMenu/Canvas/SafeArea/Pages/Page2/Settings/List/Content/RateUs");
        automation.Seconds(0.5);
        ASSERT_NE(engine::SceneManager::GetSceneByName("RateUs"), nullptr);
    }
    void Choose(int star) {
        Tap(std::string(kCard) + "/Stars/Star" + std::to_string(star));
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) names.push_back(scene->name());
        return names;
    }
    bool ReviewShown() {
        engine::GameObject* dialog = engine::SceneManager::KeepAliveScene().FindRoot("ReviewDialog");
        return dialog && dialog->activeInHierarchy();
    }
};

}  // namespace

// Five stars: the good rating is stored, the review starts and "Reload" brings the menu back alone,
// the review's dialog over it.
TEST_F(RateUsTest, AGoodRatingIsStoredAndTheReviewShowsOverTheReloadedMenu) {
    Boot();
    OpenRateUs();
    Choose(4);
    Tap(std::string(kCard) + "/Submit");
    EXPECT_TRUE(Data().isPlayerRatedGood);
    EXPECT_NE(SaveFileText().find("\"isPlayerRatedGood\":true"), std::string::npos);
    automation.Seconds(1);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(ReviewShown());
}

// Three stars, or none: nothing is stored and no review starts; the menu is reloaded all the same.
TEST_F(RateUsTest, ALowRatingStoresNothingAndReloadsTheMenu) {
    for (int star : {2, -1}) {
        SCOPED_TRACE(star);
        Boot();
        OpenRateUs();
        if (star >= 0) Choose(star);
        Tap(std::string(kCard) + "/Submit");
        automation.Seconds(1);
        EXPECT_FALSE(Data().isPlayerRatedGood);
        EXPECT_EQ(Loaded(), std::vector<std::string>{"MainMenu"});
        EXPECT_FALSE(ReviewShown());
        Relaunch();
    }
}

// The store link starts the review and stores the flag without leaving the screen; pressed again
// while the review runs, it opens no second one.
TEST_F(RateUsTest, TheStoreLinkStartsOneReviewAndStays) {
    Boot();
    OpenRateUs();
    Tap(std::string(kCard) + "/Store");
    automation.Frames(1);
    // The review's dialog now covers the screen; the link is pressed again beneath it.
    automation.Find(kCard)->GetComponent<RateSubmitController>()->OpenRateScreen();
    automation.Seconds(1);
    EXPECT_TRUE(Data().isPlayerRatedGood);
    EXPECT_NE(engine::SceneManager::GetSceneByName("RateUs"), nullptr);
    int dialogs = 0;
    for (const auto& root : engine::SceneManager::KeepAliveScene().rootObjects()) dialogs += root->name() == "ReviewDialog";
    EXPECT_EQ(dialogs, 1);
}
