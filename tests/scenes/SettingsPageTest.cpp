#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "scenes/SettingsPage.h"
#include "scenes/UiKit.h"
#include "support/ScreenshotTest.h"
#include "ui/ToggleData.h"

namespace {

constexpr const char* kPage = "Settings/Canvas/SafeArea/Page/List/Content";

class SettingsPageTest : public ScreenshotTest {
protected:
    SettingsPageTest() : ScreenshotTest("settings") {}

    void OpenPage() {
        engine::SceneManager::RegisterScene("Settings", [](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateRoot("Canvas");
            root.AddComponent<engine::Canvas>();
            scenes::ui::Backdrop(root);
            engine::GameObject& area = scenes::ui::SafeArea(root);
            scenes::BuildSettingsPage(scenes::ui::Fill(area, "Page"));
        });
        engine::SceneManager::LoadScene("Settings");
        automation.Frames(3);
    }
    std::string Path(const std::string& below) { return std::string(kPage) + "/" + below; }
    engine::GameObject* Find(const std::string& below) { return automation.Find(Path(below)); }
    void Scroll(float y) {
        engine::RectTransform::Of(*automation.Find(kPage)).SetAnchoredPosition({0, y});
        automation.Frames(2);
    }
};

}  // namespace

TEST_P(SettingsPageTest, ThePageInBothThemesAndLanguages) {
    Boot();
    automation.Seconds(2.1);
    OpenPage();
    for (const char* language : {"en", "de", "ru"}) {
        std::string error;
        ASSERT_TRUE(automation.Tap(Path(std::string("Languages/") + language), error)) << error;
        automation.Frames(2);
        for (const char* theme : {"ThemeLight", "ThemeDark"}) {
            Scroll(0);
            ASSERT_TRUE(automation.Tap(Path(std::string("Theme/Choices/") + theme), error)) << error;
            automation.Frames(2);
            Shot(std::string(language) + "-" + theme + "-top");
            Scroll(900);
            Shot(std::string(language) + "-" + theme + "-foot");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SettingsPageTest, kPhoneSizes, PhoneSizeName);
