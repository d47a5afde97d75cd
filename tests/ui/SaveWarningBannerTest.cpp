#include <gtest/gtest.h>

#include <cerrno>

#include "support/FileSizeLimit.h"
#include "support/GameSceneTest.h"
#include "ui/SaveWarningBanner.h"

namespace {

const char* const BannerPath = "DontDestroyOnLoad/SaveWarning/SafeArea/Banner";

class SaveWarningBannerTest : public GameSceneTest {
protected:
    engine::GameObject* Banner() { return automation.Find(BannerPath); }
    // The card's colour and its title's.
    std::pair<engine::Color, engine::Color> Colours() {
        engine::GameObject* title = automation.Find(std::string(BannerPath) + "/Title");
        return {Banner()->GetComponent<engine::Image>()->color, title->GetComponent<engine::Text>()->color};
    }
    std::string Label(const char* name) {
        engine::GameObject* label = automation.Find(std::string(BannerPath) + "/" + name);
        return label ? label->GetComponent<engine::Text>()->text : "";
    }
};

}  // namespace

TEST_F(SaveWarningBannerTest, AWritableFolderShowsNoBanner) {
    Boot();
    automation.Seconds(2);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->activeSelf());
}

// --data-dir naming a file: the game plays on and says at once, on screen, that nothing is kept.
TEST_F(SaveWarningBannerTest, AFolderThatIsAFileShowsWhyOverEverySceneOncePerRun) {
    const std::string file = data.Write("plain", "x").string();
    engine::Application::SetPersistentDataPath(file);
    Boot();
    ASSERT_NE(Banner(), nullptr);
    EXPECT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(Label("Title"), "Progress will not be saved");
    EXPECT_EQ(Label("Reason"), "The data folder is a file, not a folder.");
    EXPECT_EQ(Label("Folder"), file);
    EXPECT_EQ(DataStorage::Instance().SaveFailure(), std::errc::not_a_directory);

    std::string error;
    // The first menu's permission dialog, over the banner, is answered first.
    ASSERT_TRUE(automation.Tap("DontDestroyOnLoad/PermissionDialog/Card/Allow", error)) << error;
    ASSERT_TRUE(automation.Tap(BannerPath, error)) << error;
    automation.Frames(1);
    EXPECT_FALSE(Banner()->activeSelf());
    DataStorage::Instance().SaveData();
    engine::SceneManager::LoadScene("MainMenu");
    automation.Seconds(1);
    EXPECT_FALSE(Banner()->activeSelf());
}

// A folder that turns unwritable in play (here, a full disk) is told at the first failed save, and
// the banner goes away by itself.
TEST_F(SaveWarningBannerTest, TheFirstFailedSaveShowsTheBannerForAFewSeconds) {
    Boot();
    {
        FileSizeLimit full(16);
        DataStorage::Instance().SaveData();
    }
    automation.Frames(1);
    EXPECT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(Label("Reason"), "There is no room left on the disk of the data folder.");
    automation.Seconds(11);
    EXPECT_FALSE(Banner()->activeSelf());
}

// Shown by the save module, which starts before the game state: the banner keeps its Light colours
// until the theme changes, then follows it.
TEST_F(SaveWarningBannerTest, ABannerShownBeforeTheGameStateStartsIsLightAndThenFollowsTheTheme) {
    engine::Application::SetPersistentDataPath(data.Write("plain", "x").string());
    Boot();
    ASSERT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 0);
    EXPECT_EQ(Colours(), std::make_pair(engine::Color::Hex("#FFFFFF"), engine::Color::Hex("#1F2937")));
    State().CycleColorTheme();
    EXPECT_EQ(Colours(), std::make_pair(engine::Color::Hex("#1E2638"), engine::Color::Hex("#F3F4F6")));
}

TEST_F(SaveWarningBannerTest, ABannerFirstShownUnderTheDarkThemeIsDark) {
    Boot();
    State().CycleColorTheme();
    {
        FileSizeLimit full(16);
        DataStorage::Instance().SaveData();
    }
    automation.Frames(1);
    ASSERT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(Colours(), std::make_pair(engine::Color::Hex("#1E2638"), engine::Color::Hex("#F3F4F6")));
}

TEST(SaveWarningBanner, EachReasonHasAText) {
    const std::pair<int, const char*> cases[] = {
        {ENOTDIR, "SaveWarningNotAFolder"}, {EEXIST, "SaveWarningNotAFolder"}, {EACCES, "SaveWarningNoPermission"},
        {EPERM, "SaveWarningNoPermission"}, {EROFS, "SaveWarningReadOnly"},   {ENOSPC, "SaveWarningFull"},
        {EDQUOT, "SaveWarningFull"},       {EFBIG, "SaveWarningFull"},        {EIO, "SaveWarningOther"},
    };
    for (const auto& [number, key] : cases)
        EXPECT_STREQ(SaveWarningBanner::ReasonKey(std::error_code(number, std::generic_category())), key) << number;
}
