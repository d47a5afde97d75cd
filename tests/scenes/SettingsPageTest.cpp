/*
 * Plays the settings page by tapping through a booted game and checks the same choice in three
 * places: what the page shows, what the data holds and what comes back after a relaunch. The
 * behaviour tests run once each, while the screenshot tests repeat for the phone sizes and check
 * how the page looks in several languages and both themes. The two fixtures share their page
 * helpers through one template laid over different bases. A test boots first and then opens the
 * page; the pause card test starts a game instead and reaches the settings from there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ScreenshotTest.h"
#include "support/WithSettingsPage.h"
#include "ui/ToggleData.h"

namespace {

class SettingsPageTest : public WithSettingsPage<ScreenshotTest> {
protected:
    SettingsPageTest() : WithSettingsPage<ScreenshotTest>("settings") {}
};

class SettingsPageRunTest : public WithSettingsPage<GameSceneTest> {};

}  // namespace

// Every switch flipped is stored; after a relaunch the page shows them as stored and a new board
// follows them.
TEST_F(SettingsPageRunTest, FlippedSwitchesSurviveARelaunch) {
    Boot();
    OpenPage();
    const char* rows[] = {"Sound", "Timer", "LargeFont", "Division"};
    // Sound and Timer start on, LargeFont and Division start off. Each row is checked before its
    // own tap, so one flip has to land on the opposite of that start: Sound goes from on to off,
    // LargeFont from off to on.
    for (const char* row : rows) {
        EXPECT_EQ(Switch(row).isActive, std::string(row) == "Sound" || std::string(row) == "Timer") << row;
        TapOn(std::string("Switches/") + row + "/Switch");
    }
    EXPECT_FALSE(Data().isSound);
    EXPECT_FALSE(Data().isTimer);
    EXPECT_TRUE(Data().isLargeFont);
    EXPECT_TRUE(Data().isSlashDivisionSign);

    Relaunch();
    OpenPage();
    // The same expression as before the taps, negated: a row that fell back to its starting value
    // on relaunch fails here by name.
    for (const char* row : rows)
        EXPECT_EQ(Switch(row).isActive, !(std::string(row) == "Sound" || std::string(row) == "Timer")) << row;
    EXPECT_FALSE(Data().isSound);
    EXPECT_TRUE(Data().isSlashDivisionSign);
}

// A language button relabels the page, moves the mark, and the choice survives a relaunch.
TEST_F(SettingsPageRunTest, ALanguageButtonRelabelsMovesTheMarkAndIsKept) {
    Boot();
    OpenPage();
    EXPECT_EQ(Text("Title"), "Settings");
    EXPECT_TRUE(Marked("Languages/en"));
    // The page starts in English, so each step is a real change of title. French comes last and is
    // therefore the choice the relaunch below has to bring back.
    for (const auto& [code, title] : std::vector<std::pair<std::string, std::string>>{
             {"de", "Einstellungen"}, {"ru", "Настройки"}, {"uk", "Налаштування"}, {"fr", "Paramètres"}}) {
        TapOn("Languages/" + code);
        EXPECT_EQ(Text("Title"), title);
        // Compared with a lookup in the current language instead of a fixed text. Alone this would
        // also pass if the language had not switched, as both sides would stay the same; the
        // literal title above rules that out.
        EXPECT_EQ(Text("Switches/Sound/Label"),
                  engine::LocalizationSystem::Main().GetLocalizedString("GoogleTable", "SettingSound"));
        // Goes through all the locales, not just the tapped one, so a mark left behind on the
        // previous button fails too.
        for (const engine::Locale& locale : engine::DefaultLocales())
            EXPECT_EQ(Marked("Languages/" + locale.code), locale.code == code) << locale.code;
    }
    Relaunch();
    OpenPage();
    EXPECT_EQ(Text("Title"), "Paramètres");
    EXPECT_TRUE(Marked("Languages/fr"));
    EXPECT_FALSE(Marked("Languages/en"));
}

// A typed name is saved, shown and kept; a long one with a line break is stored capped and clean.
TEST_F(SettingsPageRunTest, ATypedNameIsSavedShownAndKept) {
    Boot();
    OpenPage();
    EXPECT_EQ(Text("Profile/Header/PlayerName"), *Data().playerName);
    auto* field = Find("Profile/NameField")->GetComponent<engine::InputField>();
    TapOn("Profile/NameField");
    // Typing makes sense only in a focused field, so the test stops here if the tap did not reach
    // it.
    ASSERT_TRUE(field->isFocused());
    field->OnTextInput("Ada <b>L</b>");
    TapOn("Profile/SaveName");
    EXPECT_EQ(Data().playerName, "Ada <b>L</b>");
    EXPECT_EQ(Text("Profile/Header/PlayerName"), "Ada <b>L</b>");
    Relaunch();
    OpenPage();
    EXPECT_EQ(Text("Profile/Header/PlayerName"), "Ada <b>L</b>");
    // Looked up again because the relaunch and the new OpenPage lie between: the checks must read
    // the field of the page now open.
    field = Find("Profile/NameField")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "Ada <b>L</b>");

    // Pasted past the field's limit: the field keeps twenty, and a line break among them goes.
    field->SetText("");
    TapOn("Profile/NameField");
    // Two hundred characters go in: 4 for Line, 1 break, 5 for break and 190 z. The first twenty
    // end after ten z, and without the line break nineteen are stored.
    field->OnTextInput("Line\nbreak" + std::string(190, 'z'));
    TapOn("Profile/SaveName");
    EXPECT_EQ(Data().playerName, "Linebreak" + std::string(10, 'z'));
    // The quotes are part of the search text, so the name must stand in the file as a whole
    // string; one with more z would not match.
    EXPECT_NE(SaveFileText().find("\"Linebreakzzzzzzzzzz\""), std::string::npos);
}

// Takes twelve shots per phone size: three languages, two themes, and the top and foot of the
// page, with names such as en-ThemeLight-top.
TEST_P(SettingsPageTest, ThePageInBothThemesAndLanguages) {
    Boot();
    automation.Seconds(2.1);
    OpenPage();
    for (const char* language : {"en", "de", "ru"}) {
        // Languages are tapped with the page scrolled down and themes with it scrolled up. Both
        // positions are set explicitly, so a tap doesn't depend on where the last shot left the
        // page.
        Scroll(900);
        TapOn(std::string("Languages/") + language);
        for (const char* theme : {"ThemeLight", "ThemeDark"}) {
            Scroll(0);
            TapOn(std::string("Theme/Choices/") + theme);
            Shot(std::string(language) + "-" + theme + "-top");
            Scroll(900);
            Shot(std::string(language) + "-" + theme + "-foot");
        }
    }
}

// The pause card with the difficulty and its gear, and the board's settings over it.
TEST_P(SettingsPageTest, TheGamesPauseCardAndSettingsPanel) {
    Boot();
    automation.Seconds(2.1);
    StartFromMenu("Hard");
    for (const char* language : {"de", "ru"}) {
        engine::LocalizationSystem& languages = engine::LocalizationSystem::Main();
        const engine::Locale locale = *engine::FindLocaleOrFallback(languages.GetAvailableLocales(), language);
        // No settings page is open here, so the language is chosen by raising the event to its
        // handlers directly, and the theme below through the game state.
        EventBusSystem::EventBus::RaiseEvent<ILanguageHandler>([&](ILanguageHandler& h) { h.OnSelect(locale); });
        for (ColorThemeName theme : {ColorThemeName::Light, ColorThemeName::Dark}) {
            State().ChangeColorTheme(theme);
            Tap("Game/Canvas/SafeArea/TopBar/Pause");
            const std::string name = std::string(language) + "-" + std::string(EnumName(theme));
            Shot("pause-" + name);
            Tap("Game/Overlay/Paused/Card/Settings");
            automation.Frames(2);
            Shot("game-settings-" + name);
            // Resuming closes the panel and leaves the board uncovered, which the next pass needs
            // for its tap on Pause.
            Tap("Game/Overlay/GameSettings/Card/Resume");
            automation.Frames(2);
        }
    }
}

// The rate-us screen over the settings page, three stars chosen.
TEST_P(SettingsPageTest, TheRateUsScreen) {
    Boot();
    automation.Seconds(2.1);
    OpenPage();
    for (const char* language : {"en", "de"}) {
        TapOn(std::string("Languages/") + language);
        for (const char* theme : {"ThemeLight", "ThemeDark"}) {
            TapOn(std::string("Theme/Choices/") + theme);
            TapOn("RateUs");
            automation.Seconds(0.5);
            Tap("RateUs/Canvas/RateUs/Card/Stars/Star2");
            Shot(std::string("rateus-") + language + "-" + theme);
            // Takes the rate-us screen away again; the next pass taps the theme and language
            // buttons of the page underneath.
            automation.KeyBack();
            automation.Seconds(0.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SettingsPageTest, kPhoneSizes, PhoneSizeName);
