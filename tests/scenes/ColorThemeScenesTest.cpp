#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "board/CellController.h"
#include "menu/MenuPage.h"
#include "progression/LeaderboardTypeSwitcher.h"
#include "scenes/EditorData.h"
#include "support/GameSceneTest.h"
#include "support/UiTest.h"
#include "ui/BackgroundThemeController.h"
#include "ui/AnimatedSwitch.h"
#include "ui/ColorThemeController.h"
#include "ui/ThemePictures.h"

namespace {

using engine::Color;
using engine::GameObject;

// The colours every theme shares: feedback, coins, hearts.
const char* const kFixedColours[] = {"#E5484D", "#30A46C", "#F5B400", "#F0445A"};

// A cell, whose style is fixed per state, a leaderboard or menu tab, which colours its label and
// pill or icon itself, or a settings switch, which keeps colours of its own (the division sign's
// pair per theme).
bool ColouredByItsOwner(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->GetComponent<CellController>() || o->GetComponent<LeaderboardTypeSwitcher>() ||
            o->GetComponent<PageHandler>() || o->GetComponent<AnimatedSwitch>())
            return true;
    return false;
}

// Whether a piece that follows no theme may keep its colour: one that another component colours; a
// picture in its own colours; a transparent layer; the shared colours; white text on Accent.
bool FixedByDesign(const GameObject& object, const engine::Graphic& graphic) {
    if (ColouredByItsOwner(object) || graphic.color.a == 0) return true;
    for (const char* hex : kFixedColours)
        if (graphic.color == Color::Hex(hex)) return true;
    const bool white = graphic.color == Color::Hex("#FFFFFF");
    if (auto* image = dynamic_cast<const engine::Image*>(&graphic)) return white && !image->sprite.empty();
    return white;
}

class ColorThemeScenesTest : public GameSceneTest {
protected:
    static Color Expected(const ColorThemeController& controller, ColorThemeName theme) {
        if (controller.colorType == ColorThemeEnum::Custom)
            return theme == ColorThemeName::Light ? controller.colorLight : controller.colorNight;
        return scenes::EditorData::Get().ThemeColor(theme, controller.colorType);
    }

    static void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
        if (!object.activeSelf()) return;
        visit(object);
        for (const auto& child : object.children()) Walk(*child, visit);
    }

    // Every piece shown in every loaded scene and over them is in the theme's colours: the ones a
    // controller colours in its role's or its pair's, the background pictures in the theme's
    // picture; every other graphic of the scenes is one whose colour no theme changes. Each
    // loaded scene has themed pieces.
    void ExpectShownIn(ColorThemeName theme) {
        const std::string picture = theme == ColorThemeName::Light ? ThemePictures::kLightBackground : ThemePictures::kDarkBackground;
        std::map<std::string, int> themedPerScene;
        auto check = [&](GameObject& object, bool keptAlive) {
            std::set<const engine::Graphic*> themed;
            const std::string path = engine::AutomationDriver::PathOf(object);
            for (const auto& component : object.components()) {
                if (auto* controller = dynamic_cast<ColorThemeController*>(component.get())) {
                    const Color want = Expected(*controller, theme);
                    if (engine::Image* image = controller->content.Get()) {
                        themed.insert(image);
                        EXPECT_EQ(image->color, want) << path;
                    }
                    if (engine::Text* text = controller->contentText.Get()) {
                        themed.insert(text);
                        EXPECT_EQ(text->color, want) << path;
                    }
                    ++themedPerScene[object.scene()->name()];
                }
                if (auto* background = dynamic_cast<BackgroundThemeController*>(component.get())) {
                    themed.insert(background->background.Get());
                    EXPECT_EQ(background->background->sprite, picture) << path;
                }
            }
            if (keptAlive) return;  // the platform stand-ins keep their own look
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
                if (graphic && !themed.contains(graphic)) {
                    EXPECT_TRUE(FixedByDesign(object, *graphic)) << path << " is baked in one theme's colour";
                }
            }
        };
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
            for (const auto& root : scene->rootObjects()) Walk(*root, [&](GameObject& o) { check(o, false); });
        for (const auto& root : engine::SceneManager::KeepAliveScene().rootObjects())
            Walk(*root, [&](GameObject& o) { check(o, true); });
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
            EXPECT_GT(themedPerScene[scene->name()], 0) << scene->name() << " has no themed piece";
    }

    void OpenOnTop(const std::string& scene) {
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
        engine::SceneManager::ApplyPending();
        ASSERT_NE(engine::SceneManager::GetSceneByName(scene), nullptr);
    }
};

}  // namespace

constexpr const char* kThemeCard = "MainMenu/Canvas/SafeArea/Pages/Page2/Settings/List/Content/Theme";

// The settings page's Dark button recolours the menu within the frame of its click: that frame is
// drawn dark. Its palette switches back.
TEST_F(ColorThemeScenesTest, TheThemeButtonsSwitchTheMenuWithinTheFrameOfTheClick) {
    RecordingRenderer frame(540, 960);
    engine::CanvasSystem::SetRenderer(&frame);
    Boot();
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab2");
    ExpectShownIn(ColorThemeName::Light);

    std::string error;
    ASSERT_TRUE(automation.Press(std::string(kThemeCard) + "/Choices/ThemeDark", error)) << error;
    ASSERT_TRUE(automation.Release(error)) << error;
    ASSERT_EQ(State().GetCurrentThemeName(), ColorThemeName::Dark);
    ExpectShownIn(ColorThemeName::Dark);
    // The page's title; the tab's caption of the same word is in the tab's own colour.
    bool titleDrawn = false;
    for (const RecordingRenderer::Call& call : frame.Of("text")) {
        if (call.detail != "Settings") continue;
        titleDrawn = titleDrawn || call.color == Color::Hex("#F3F4F6");
        EXPECT_NE(call.color, Color::Hex("#1F2937"));
    }
    EXPECT_TRUE(titleDrawn);
    std::set<std::string> pictures;
    for (const RecordingRenderer::Call& call : frame.Of("sprite")) pictures.insert(call.detail);
    EXPECT_TRUE(pictures.contains(ThemePictures::kDarkBackground));
    EXPECT_FALSE(pictures.contains(ThemePictures::kLightBackground));

    Tap(std::string(kThemeCard) + "/Palette");
    ExpectShownIn(ColorThemeName::Light);
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
    ExpectShownIn(ColorThemeName::Light);
}

TEST_F(ColorThemeScenesTest, ASwitchUnderGameAndShopRecoloursEverySceneAndLaterScenesStartInIt) {
    Boot();
    StartFromMenu("Easy");
    OpenOnTop("Shop");
    automation.Frames(2);
    ExpectShownIn(ColorThemeName::Light);

    State().CycleColorTheme();
    ExpectShownIn(ColorThemeName::Dark);

    // Built after the switch, and before a frame is drawn: another "Shop", the leaderboard, the
    // pause card shown for the first time.
    engine::SceneManager::UnloadScene("Shop");
    OpenOnTop("Shop");
    OpenOnTop("Leaderboard");
    ExpectShownIn(ColorThemeName::Dark);
    engine::SceneManager::UnloadScene("Leaderboard");
    engine::SceneManager::UnloadScene("Shop");
    engine::SceneManager::ApplyPending();
    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    ASSERT_TRUE(automation.Find("Game/Overlay/Paused")->activeInHierarchy());
    ExpectShownIn(ColorThemeName::Dark);

    State().CycleColorTheme();
    ExpectShownIn(ColorThemeName::Light);
}

// "How to play" reopens the onboarding in the theme of the moment: its pages come up in it.
TEST_F(ColorThemeScenesTest, TheOnboardingPagesComeUpInTheCurrentTheme) {
    Boot();
    State().CycleColorTheme();
    engine::SceneManager::LoadScene("Onboarding");
    automation.Frames(2);
    ExpectShownIn(ColorThemeName::Dark);
    Tap("Onboarding/Canvas/SafeArea/Welcome/Next");
    Tap("Onboarding/Tutorial/SafeArea/Next");
    ASSERT_TRUE(automation.Find("Onboarding/Canvas/SafeArea/Modes")->activeInHierarchy());
    ExpectShownIn(ColorThemeName::Dark);
}

// The theme is never saved: a game closed in the dark theme opens in the light one.
TEST_F(ColorThemeScenesTest, ARelaunchStartsLight) {
    Boot();
    Tap("MainMenu/Canvas/SafeArea/Tabs/Tab2");
    Tap(std::string(kThemeCard) + "/Palette");
    ASSERT_EQ(State().GetCurrentThemeName(), ColorThemeName::Dark);
    Relaunch();
    EXPECT_EQ(State().GetCurrentThemeName(), ColorThemeName::Light);
    ExpectShownIn(ColorThemeName::Light);
}
