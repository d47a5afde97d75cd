/*
 * Follows the player's name and language from the control that changes them to the stored data and
 * the labels that show them, and checks the row of stars. The fixture starts the storage and
 * language modules before a test builds its controls. A typed name passes through
 * PlayerName::Clean, is stored and saved, and is announced through IProfileHandler, which redraws
 * the header. The language buttons are checked by their marks and by the locale and the stored
 * language.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/LanguageController.h"
#include "core/ProfilePanel.h"
#include "engine/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ModuleTest.h"
#include "ui/ChangeLanguage.h"
#include "ui/PlayerName.h"
#include "ui/PlayerNameController.h"
#include "ui/StarController.h"

namespace {

using engine::GameObject;

// Counts name announcements for as long as it lives; it leaves the bus in its destructor, so that
// the bus keeps no pointer to a dead listener.
struct ProfileListener : IProfileHandler {
    int updates = 0;
    ProfileListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~ProfileListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnUpdatePlayerName() override { ++updates; }
};

class ProfileAndLanguageTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        storage = &AddModule<DataStorage>("DataStorage");
        language = &AddModule<LanguageController>("LanguageController", languages);
        StartModules({storage, language});
    }

    struct NameField {
        PlayerNameController* controller;
        engine::InputField* field;
    };
    NameField Field() {
        NameField made{};
        Built("Name", [&](GameObject& object) {
            made.field = &object.AddComponent<engine::InputField>();
            made.controller = &object.AddComponent<PlayerNameController>();
            made.controller->inputField = made.field;
        });
        return made;
    }
    engine::Text& Header() {
        engine::Text* label = nullptr;
        Built("Profile", [&](GameObject& object) {
            auto& panel = object.AddComponent<ProfilePanel>();
            panel.horizontalLayoutGroup = &object.AddComponent<engine::HorizontalLayoutGroup>();
            label = &object.CreateChild("Name").AddComponent<engine::Text>();
            panel.playerLabel = label;
        });
        // The panel fills its label by the first frame, so the text can be read as soon as this
        // returns.
        driver.Frames(1);
        return *label;
    }
    // An unknown code yields a fallback locale instead of failing, so a mistyped code would show
    // up only in later checks.
    engine::Locale Locale(const char* code) { return *engine::FindLocaleOrFallback(languages.GetAvailableLocales(), code); }

    engine::LocalizationSystem languages;
    DataStorage* storage = nullptr;
    LanguageController* language = nullptr;
};

}  // namespace

TEST(PlayerNameTest, ANameLosesControlCharactersAndStopsAtTwentyCodePoints) {
    struct Case {
        std::string typed, kept;
    };
    // The cap counts code points, not bytes: the mixed name keeps 7 Latin and 13 Japanese
    // characters. Line and paragraph separators go the way of control characters, and so do broken
    // UTF-8 bytes, while markup stays as typed. Literals such as "\x7F" "a" are split because a
    // hex escape would otherwise take the following letter as another digit.
    const Case cases[] = {
        {"Anna", "Anna"},
        {"   ", "   "},
        {"two\nlines\r\tand a tab", "twolinesand a tab"},
        {std::string(200, 'x') + "\n", std::string(20, 'x')},
        {"Ünïcödé名前の長いプレイヤーですよね本当に", "Ünïcödé名前の長いプレイヤーですよ"},
        {"\x7F" "a\xC2\x85" "b\xC2\x9F", "ab"},
        {"a\u2028b\u2029c", "abc"},
        {"\xFF\xFEok\xC3", "ok"},
        {"\xE2\x82", ""},
        {"\n\t\x01", ""},
        {"<b>bold</b>", "<b>bold</b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerName::Clean(c.typed), c.kept) << c.typed;
}

TEST_F(ProfileAndLanguageTest, AGeneratedNameIsShownButNeverOfferedForEditing) {
    ASSERT_TRUE(storage->PlayerData.isPlayerNameGenerated);
    EXPECT_TRUE(std::regex_match(Header().text, std::regex("Guest-[A-Z0-9]{5}")));
    EXPECT_EQ(Field().field->text(), "");

    // A generated name emptied later is generated again, and saved.
    storage->PlayerData.playerName = "";
    engine::Text& header = Header();
    EXPECT_TRUE(std::regex_match(header.text, std::regex("Guest-[A-Z0-9]{5}")));
    EXPECT_NE(SaveFileText().find(header.text), std::string::npos);
}

TEST_F(ProfileAndLanguageTest, SavingATypedNameStoresSavesAndRedrawsAtOnce) {
    engine::Text& header = Header();
    NameField name = Field();
    ProfileListener listener;
    const std::string before = SaveFileText();
    // Saving with the field untouched and empty does nothing: no announcement, and the save file
    // stays as it was.
    name.controller->SaveName();
    EXPECT_EQ(listener.updates, 0);
    EXPECT_EQ(SaveFileText(), before);

    name.field->SetText("<i>Zoë</i>");
    name.controller->SaveName();
    EXPECT_EQ(listener.updates, 1);
    EXPECT_EQ(storage->PlayerData.playerName, "<i>Zoë</i>");
    EXPECT_FALSE(storage->PlayerData.isPlayerNameGenerated);
    EXPECT_NE(SaveFileText().find("Zoë"), std::string::npos);
    // No frame has run since SaveName, so the announcement itself redrew the header.
    EXPECT_EQ(header.text, "<i>Zoë</i>");
    // With rich text off, the tags in the name appear as typed instead of turning it italic.
    EXPECT_FALSE(header.richText);

    // Reopened, the field offers the saved name; blanks are a name too.
    name.field->gameObject().SetActive(false);
    // Emptied while inactive, so the name seen after reactivation must come from the stored data
    // and not from what was left in the field.
    name.field->SetText("");
    name.field->gameObject().SetActive(true);
    EXPECT_EQ(name.field->text(), "<i>Zoë</i>");
    name.field->SetText("  ");
    name.controller->SaveName();
    EXPECT_EQ(storage->PlayerData.playerName, "  ");
}

// A name pasted past the field's limit, with a line break, is stored capped and clean; one of
// control characters only is ignored.
TEST_F(ProfileAndLanguageTest, ALongNameWithALineBreakIsStoredCappedAndClean) {
    NameField name = Field();
    // 200 characters in all; the first 20 are letters a, so neither the line break nor a b is
    // kept.
    name.field->SetText(std::string(100, 'a') + "\n" + std::string(99, 'b'));
    name.controller->SaveName();
    EXPECT_EQ(storage->PlayerData.playerName, std::string(20, 'a'));
    // The field is rewritten too and shows what was really stored.
    EXPECT_EQ(name.field->text(), std::string(20, 'a'));
    // Cleaning leaves nothing of this text, and an empty result must not replace the stored name.
    name.field->SetText("\n\r");
    name.controller->SaveName();
    EXPECT_EQ(storage->PlayerData.playerName, std::string(20, 'a'));
}

TEST_F(ProfileAndLanguageTest, TheLanguageButtonsMarkTheCurrentLanguage) {
    std::vector<std::pair<ChangeLanguage*, GameObject*>> buttons;
    for (const char* code : {"en", "de", "ru"}) {
        Built(code, [&](GameObject& object) {
            auto& button = object.AddComponent<ChangeLanguage>();
            button.thisLocale = Locale(code);
            button.selectionPanel = &object.CreateChild("Mark");
            buttons.push_back({&button, button.selectionPanel.Get()});
        });
    }
    driver.Frames(1);
    // Writes one entry per button, its code when marked and a dash when not, so a second mark or a
    // missing one shows in the string.
    auto marks = [&] {
        std::string shown;
        for (auto& [button, mark] : buttons) shown += mark->activeSelf() ? button->thisLocale.code : "-";
        return shown;
    };
    EXPECT_EQ(marks(), "en--");
    buttons[1].first->Change();
    EXPECT_EQ(marks(), "-de-");
    EXPECT_EQ(language->GetCurrentLocale().code, "de");
    EXPECT_EQ(languages.GetSelectedLocale().code, "de");
    // The player data holds the language's name, not its code.
    EXPECT_EQ(storage->PlayerData.language, "Deutsch");
    // Choosing the current language again keeps the mark; the button is no toggle.
    buttons[1].first->Change();
    EXPECT_EQ(marks(), "-de-");
    buttons[2].first->Change();
    EXPECT_EQ(marks(), "--ru");
}

TEST_F(ProfileAndLanguageTest, ChoosingAStarLightsItAndTheLowerOnes) {
    const engine::Color on = engine::Color::Hex("#F5B400"), off = engine::Color::Hex("#B9C7E6");
    // Differs from both star colours, so a star nobody has painted can be told from one painted
    // inactive.
    const engine::Color unset = engine::Color::Hex("#123456");
    std::vector<StarController*> stars;
    for (int i = 0; i < 5; ++i) {
        Built("Star" + std::to_string(i), [&](GameObject& object) {
            auto& star = object.AddComponent<StarController>();
            star.index = i;
            star.icon = &object.AddComponent<engine::Image>();
            star.icon->color = unset;
            star.iconActive = on;
            star.iconInactive = off;
            stars.push_back(&star);
        });
    }
    driver.Frames(1);
    // Until a star is chosen, the stars leave their icons as the scene set them.
    for (StarController* star : stars) EXPECT_EQ(star->icon->color, unset);
    // Index 2 lights stars 0, 1 and 2 and paints 3 and 4 inactive, although only one star was
    // called.
    stars[2]->Change();
    for (StarController* star : stars) EXPECT_EQ(star->icon->color, star->index <= 2 ? on : off) << star->index;
    // A lower choice must also put out stars 1 and 2, which were lit before.
    stars[0]->Change();
    for (StarController* star : stars) EXPECT_EQ(star->icon->color, star->index == 0 ? on : off) << star->index;
}
