/*
 * Components that follow the colour theme are built by hand, and the theme is switched through the
 * game state, through a theme button or through the palette. Each change is announced on the event
 * bus, and the components then take their new colours, marks or sprites. The tests run no frames:
 * they compare right after building and right after each switch, so an update delayed to a later
 * frame would fail them. The background tests add sprites of known sizes to a null renderer, from
 * which the picture's shape is worked out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/GameStateController.h"
#include "engine/Renderer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/ModuleTest.h"
#include "ui/BackgroundThemeController.h"
#include "ui/ColorThemeController.h"
#include "ui/PaletteController.h"
#include "ui/ThemeSelection.h"

namespace {

using engine::Color;

// It counts how often a theme change is announced, which shows a needless refresh even when no
// colour differs. The subscription lasts exactly as long as the object, so the bus keeps no
// pointer to one that has gone.
struct ThemeListener : IColorThemeHandler {
    int refreshes = 0;
    ThemeListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~ThemeListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnRefresh() override { ++refreshes; }
};

// The game state on the shipped themes, and objects wired before their components wake, as a
// scene's builder leaves them.
class ThemeComponentsTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The canvas system gets a pointer to a member of this fixture. TearDown has to take it
        // back before the fixture, and the renderer with it, is destroyed.
        engine::CanvasSystem::SetRenderer(&renderer);
        GameStateController& state = AddModule<GameStateController>("GameStateController", GameStateData::Load(Assets::Folder()));
        StartModules({&state});
    }
    void TearDown() override {
        engine::CanvasSystem::SetRenderer(nullptr);
        ModuleTest::TearDown();
    }
    // Usable only after SetUp has started the module, as it goes through the single shared
    // instance.
    GameStateController& State() { return GameStateController::Instance(); }

    // An image and a label on one object, both recoloured by one controller.
    struct Piece {
        engine::Image* image;
        engine::Text* text;
    };
    // The light and night colours matter only to the Custom role. The other roles may leave them
    // out, and must ignore them when they are given.
    Piece Coloured(ColorThemeEnum role, Color light = {}, Color night = {}) {
        Piece piece{};
        Built("Piece", [&](engine::GameObject& object) {
            piece.image = &object.AddComponent<engine::Image>();
            piece.text = &object.CreateChild("Label").AddComponent<engine::Text>();
            auto& controller = object.AddComponent<ColorThemeController>();
            controller.colorType = role;
            controller.content = piece.image;
            controller.contentText = piece.text;
            controller.colorLight = light;
            controller.colorNight = night;
        });
        return piece;
    }

    engine::NullRenderer renderer;
};

}  // namespace

// A role takes the current theme's colour; Custom takes the controller's own pair, never a theme's.
TEST_F(ThemeComponentsTest, AControllerColoursItsTargetsWhenCreatedAndAtEverySwitch) {
    struct Case {
        ColorThemeEnum role;
        const char* light;
        const char* dark;
    };
    // The Custom pair is passed for every role, but only the last row expects it. Its colours,
    // with their own alpha of CC and 99, match none of the theme colours above, so a controller
    // that used the wrong source would be noticed.
    const Case cases[] = {{ColorThemeEnum::Font, "#1F2937", "#F3F4F6"},
                          {ColorThemeEnum::BackgroundPanels, "#FFFFFF", "#1E2638"},
                          {ColorThemeEnum::AccentInactive, "#B9C7E6", "#3A4763"},
                          {ColorThemeEnum::Custom, "#102030CC", "#40506099"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        const Color light = Color::Hex(c.light), dark = Color::Hex(c.dark);
        // This piece lives through the switch to dark, while the later one is created under dark.
        // Comparing both covers the update on a change and the first colouring.
        Piece early = Coloured(c.role, Color::Hex("#102030CC"), Color::Hex("#40506099"));
        EXPECT_EQ(early.image->color, light);
        EXPECT_EQ(early.text->color, light);

        State().ChangeColorTheme(ColorThemeName::Dark);
        Piece late = Coloured(c.role, Color::Hex("#102030CC"), Color::Hex("#40506099"));
        for (const Piece& piece : {early, late}) {
            EXPECT_EQ(piece.image->color, dark);
            EXPECT_EQ(piece.text->color, dark);
        }

        // Besides checking the way back, this leaves the light theme in place for the next row,
        // which expects light colours on creation.
        State().ChangeColorTheme(ColorThemeName::Light);
        for (const Piece& piece : {early, late}) {
            EXPECT_EQ(piece.image->color, light);
            EXPECT_EQ(piece.text->color, light);
        }
    }
}

TEST_F(ThemeComponentsTest, PressingTheCurrentThemeChangesNothingAndTheOtherMovesTheMark) {
    // The mark is handed back through the reference parameter and the component through the
    // result. Both are set inside the build callback, which has run by the time the function
    // returns.
    auto button = [this](ColorThemeName theme, engine::GameObject*& mark) -> ThemeSelection& {
        ThemeSelection* selection = nullptr;
        Built(std::string(EnumName(theme)), [&](engine::GameObject& object) {
            mark = &object.CreateChild("Selection");
            selection = &object.AddComponent<ThemeSelection>();
            selection->themeName = theme;
            selection->selection = mark;
        });
        return *selection;
    };
    engine::GameObject *lightMark = nullptr, *darkMark = nullptr;
    ThemeSelection& light = button(ColorThemeName::Light, lightMark);
    ThemeSelection& dark = button(ColorThemeName::Dark, darkMark);
    // An ordinary coloured label stands in for the rest of the screen and shows that the button
    // changes the theme itself and not only the marks.
    Piece title = Coloured(ColorThemeEnum::Font);
    EXPECT_TRUE(lightMark->activeSelf());
    EXPECT_FALSE(darkMark->activeSelf());

    ThemeListener listener;
    // Light is already the current theme, so the press must raise no refresh. The same holds for
    // the second press of dark further down, where the count stays at 1.
    light.SetTheme();
    EXPECT_EQ(listener.refreshes, 0);
    EXPECT_TRUE(lightMark->activeSelf());
    EXPECT_FALSE(darkMark->activeSelf());

    dark.SetTheme();
    EXPECT_EQ(listener.refreshes, 1);
    EXPECT_FALSE(lightMark->activeSelf());
    EXPECT_TRUE(darkMark->activeSelf());
    EXPECT_EQ(title.text->color, Color::Hex("#F3F4F6"));
    dark.SetTheme();
    EXPECT_EQ(listener.refreshes, 1);
}

TEST_F(ThemeComponentsTest, ThePaletteSwitchesToTheOtherThemeWithOneRefreshAndShowsOrHidesItsPanel) {
    PaletteController* palette = nullptr;
    engine::GameObject* panel = nullptr;
    Built("Palette", [&](engine::GameObject& object) {
        panel = &object.CreateChild("Panel");
        palette = &object.AddComponent<PaletteController>();
        palette->panel = panel;
    });
    ThemeListener listener;
    palette->ChangeColorTheme();
    EXPECT_EQ(State().GetCurrentThemeName(), ColorThemeName::Dark);
    EXPECT_EQ(listener.refreshes, 1);
    palette->ChangeColorTheme();
    EXPECT_EQ(State().GetCurrentThemeName(), ColorThemeName::Light);
    EXPECT_EQ(listener.refreshes, 2);

    // The panel is first brought to a known state, because ChangePanelActive inverts whatever it
    // finds. From hidden, two calls show it and hide it again.
    palette->SetPanelActive(false);
    EXPECT_FALSE(panel->activeSelf());
    palette->ChangePanelActive();
    EXPECT_TRUE(panel->activeSelf());
    palette->ChangePanelActive();
    EXPECT_FALSE(panel->activeSelf());
    palette->SetPanelActive(true);
    EXPECT_TRUE(panel->activeSelf());
}

namespace {
class BackgroundThemeTest : public ThemeComponentsTest {
protected:
    struct Background {
        engine::Image* image;
        engine::AspectRatioFitter* fitter;
    };
    // The light sprite is the same for every background; a test chooses only the dark one, which
    // may be a name that was never added.
    Background Make(const std::string& dark) {
        Background made{};
        Built("Background", [&](engine::GameObject& object) {
            made.image = &object.AddComponent<engine::Image>();
            made.fitter = &object.AddComponent<engine::AspectRatioFitter>();
            auto& controller = object.AddComponent<BackgroundThemeController>();
            controller.background = made.image;
            controller.aspectRatioFitter = made.fitter;
            controller.themeLight = "test_light";
            controller.themeDark = dark;
        });
        return made;
    }
    void SetUp() override {
        ThemeComponentsTest::SetUp();
        // The sizes give shapes that are easy to tell apart: 1080 / 1920 = 0.5625 for light and
        // 1200 / 1600 = 0.75 for dark. The flat one has height 0, so no width over height can be
        // worked out for it.
        renderer.Sprites().Add("test_light", engine::PixelImage(1080, 1920));
        renderer.Sprites().Add("test_dark", engine::PixelImage(1200, 1600));
        renderer.Sprites().Add("test_flat", engine::PixelImage(1200, 0));
    }
};
}  // namespace

TEST_F(BackgroundThemeTest, TheSpriteFollowsTheThemeAndTheShapeIsDerivedFromIt) {
    Background background = Make("test_dark");
    EXPECT_EQ(background.image->sprite, "test_light");
    EXPECT_FLOAT_EQ(background.fitter->aspectRatio, 0.5625f);
    State().CycleColorTheme();
    EXPECT_EQ(background.image->sprite, "test_dark");
    EXPECT_FLOAT_EQ(background.fitter->aspectRatio, 0.75f);
    State().CycleColorTheme();
    EXPECT_EQ(background.image->sprite, "test_light");
    EXPECT_FLOAT_EQ(background.fitter->aspectRatio, 0.5625f);
}

// The shape is the sprite's width over its height: a dark sprite that is missing or has no height
// leaves the light picture and its shape, and says so.
TEST_F(BackgroundThemeTest, AMissingOrFlatSpriteKeepsThePictureAndShapeShown) {
    for (const char* dark : {"test_missing", "test_flat"}) {
        SCOPED_TRACE(dark);
        Background background = Make(dark);
        // The count is taken after the background is built, so only warnings caused by the switch
        // are measured. Any rise is enough; their exact number is left open.
        int warnings = CountLogged(engine::LogType::Warning);
        State().ChangeColorTheme(ColorThemeName::Dark);
        EXPECT_EQ(background.image->sprite, "test_light");
        EXPECT_FLOAT_EQ(background.fitter->aspectRatio, 0.5625f);
        EXPECT_GT(CountLogged(engine::LogType::Warning), warnings);
        // The next round builds its background under the light theme again, which it needs in
        // order to start from the light picture.
        State().ChangeColorTheme(ColorThemeName::Light);
    }
}
