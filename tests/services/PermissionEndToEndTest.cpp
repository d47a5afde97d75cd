#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameSceneTest.h"

namespace {

constexpr const char* kDialog = "DontDestroyOnLoad/PermissionDialog";

// The main menu's permission step in the whole game, from a first launch on, answered in the
// desktop's dialog across launches.
class PermissionEndToEndTest : public GameSceneTest {
protected:
    PermissionEndToEndTest() { permissionGranted = false; }

    NotificationPermissionGranted Saved() const {
        return PlayerData::FromJson(nlohmann::ordered_json::parse(SaveFileText())).notificationPermission;
    }
    // Whether the pointer and the back key reach the menu, or only the dialog.
    bool MenuTakesInput() const { return engine::EventSystem::modal() == nullptr; }
};

TEST_F(PermissionEndToEndTest, EachAnswerIsSavedAndDecidesWhetherTheNextLaunchAsks) {
    Boot();
    ASSERT_TRUE(Shown(kDialog));
    EXPECT_FALSE(MenuTakesInput()) << "only the dialog takes the pointer and the back key";
    engine::EventSystem::BackKey();
    automation.Frames(2);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_EQ(Saved(), NotificationPermissionGranted::Unknown);

    Relaunch();
    ASSERT_TRUE(Shown(kDialog));
    Tap(std::string(kDialog) + "/Card/Deny");
    EXPECT_EQ(Saved(), NotificationPermissionGranted::AskLater);

    Relaunch();
    ASSERT_TRUE(Shown(kDialog));
    Tap(std::string(kDialog) + "/Card/DontAskAgain");
    EXPECT_EQ(Saved(), NotificationPermissionGranted::DontAsk);

    // Asked again, answered at once without a dialog; the menu goes on.
    Relaunch();
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_TRUE(Logged(std::string("android.permission.POST_NOTIFICATIONS PermissionDeniedAndDontAskAgain")));
    EXPECT_TRUE(MenuTakesInput());
}

TEST_F(PermissionEndToEndTest, AllowingIsSavedAndTheNextLaunchOnlyLogs) {
    Boot();
    ASSERT_TRUE(Shown(kDialog));
    Tap(std::string(kDialog) + "/Card/Allow");
    EXPECT_EQ(Saved(), NotificationPermissionGranted::Granted);
    EXPECT_TRUE(MenuTakesInput());

    Relaunch();
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_TRUE(Logged("Permission \"android.permission.POST_NOTIFICATIONS\" granted."));
}

}  // namespace
