/*
 * Settings switches are built by hand, bound to stored player data, and checked for what they
 * show, store, announce and save. A binder reads the stored flag in the first frame and sets its
 * switch; a flip goes the other way, from the switch through the binder to the flag, the event bus
 * and the save file. Tests therefore run one frame after building before they flip anything. The
 * switches share the fixture's storage and game state, so a flag changed by one is what the next
 * one built for that type starts from. The last test covers the difficulty labels, which follow
 * the game state and the selected language.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/GameStateController.h"
#include "engine/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ModuleTest.h"
#include "ui/ToggleData.h"
#include "ui/UpdateDifficultyName.h"

namespace {

using engine::Color;
using engine::GameObject;

// The two colours of each pair differ, and the dark pair differs from the light one, so a
// comparison tells both the state and the theme. The light sign colour equals the track's, but the
// two are checked on different components.
const Color kTrackOn = Color::Hex("#3D7BFD"), kTrackOff = Color::Hex("#B9C7E6");
const Color kHandleOn = Color::Hex("#FFFFFF"), kHandleOff = Color::Hex("#F4F6FB");
const Color kSignLight = Color::Hex("#3D7BFD"), kPlainLight = Color::Hex("#6B7280");
const Color kSignDark = Color::Hex("#5B93FF"), kPlainDark = Color::Hex("#9CA3AF");

// It counts events only while it exists, so the place where a test declares it decides what is
// counted. It should not be copied: a copy would unsubscribe without having subscribed.
struct SettingsListener : ITimerShowHandler, IFontHandler {
    int timer = 0, large = 0, division = 0;
    SettingsListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~SettingsListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnUpdateVisibility() override { ++timer; }
    void OnUpdateLarge() override { ++large; }
    void OnUpdateDivision() override { ++division; }
    void OnInit() override {}
};

class SettingsSwitchesTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        storage = &AddModule<DataStorage>("DataStorage");
        state = &AddModule<GameStateController>("GameStateController", GameStateData::Load(Assets::Folder()));
        StartModules({storage, state});
    }


    // These are plain pointers into the built object and own nothing. They are usable only as long
    // as the object, or the single component, has not been destroyed.
    struct Plain {
        ToggleController* toggle;
        ToggleData* binder;
        GameObject* handle;
    };
    // The values are set inside the build callback, before the components wake, so that the binder
    // already has its switch and type when it first runs. The type is passed on unchecked, which
    // lets a test try a value outside the enumeration.
    Plain PlainSwitch(SettingType type) {
        Plain made{};
        Built("Switch", [&](GameObject& object) {
            made.toggle = &object.AddComponent<ToggleController>();
            made.toggle->toggleImage = &object.AddComponent<engine::Image>();
            made.handle = &engine::RectTransform::CreateChild(object, "Handle", {40, 40}).gameObject();
            made.toggle->handle = made.handle;
            made.toggle->handleImage = &made.handle->AddComponent<engine::Image>();
            made.toggle->toggleActive = kTrackOn;
            made.toggle->toggleInactive = kTrackOff;
            made.toggle->handleActive = kHandleOn;
            made.toggle->handleInactive = kHandleOff;
            made.binder = &object.AddComponent<ToggleData>();
            made.binder->toggleDataType = type;
            made.binder->toggleController = made.toggle;
        });
        return made;
    }

    // Unlike the plain switch this kind has no track or handle images to colour; its two signs
    // show the state.
    struct Division {
        ToggleDivisionController* toggle;
        ToggleDivisionData* binder;
        engine::Text *left, *right;
        GameObject* handle;
    };
    // Both the light and the dark pair are given, since this switch picks its colours by theme.
    // The plain one has a single set and keeps it.
    Division DivisionSwitch(SettingType type) {
        Division made{};
        Built("Division", [&](GameObject& object) {
            made.toggle = &object.AddComponent<ToggleDivisionController>();
            made.handle = &engine::RectTransform::CreateChild(object, "Handle", {40, 40}).gameObject();
            made.toggle->handle = made.handle;
            made.left = &engine::RectTransform::CreateChild(object, "Left", {40, 40}).gameObject().AddComponent<engine::Text>();
            made.right = &engine::RectTransform::CreateChild(object, "Right", {40, 40}).gameObject().AddComponent<engine::Text>();
            made.toggle->divisionLeft = made.left;
            made.toggle->divisionRight = made.right;
            made.toggle->divisionActive = kSignLight;
            made.toggle->divisionInactive = kPlainLight;
            made.toggle->divisionActiveDark = kSignDark;
            made.toggle->divisionInactiveDark = kPlainDark;
            made.binder = &object.AddComponent<ToggleDivisionData>();
            made.binder->toggleDataType = type;
            made.binder->toggleDivisionController = made.toggle;
        });
        return made;
    }

    // The handle stands at -13 when the switch is on and at 13 when it is off.
    static float HandleX(GameObject& handle) { return engine::RectTransform::Of(handle).anchoredPosition().x; }
    // The result is a reference into the player data. Assigning through it changes the stored
    // state without an event or a save, which is how tests prepare a state before a switch exists.
    bool& Flag(SettingType type) { return SettingFlags::Stored(storage->PlayerData, type); }

    DataStorage* storage = nullptr;
    GameStateController* state = nullptr;
};

const SettingType kTypes[] = {SettingType::Sound, SettingType::Timer, SettingType::LargeFont, SettingType::SlashDivisionSign};

}  // namespace

// Both kinds of switch come up in the stored state at once; nothing is stored, raised or written.
TEST_F(SettingsSwitchesTest, OpeningShowsEveryStoredStateWithoutAnimationOrWriting) {
    for (SettingType type : kTypes) {
        for (bool stored : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << (stored ? " on" : " off"));
            Flag(type) = stored;
            // The file is written before the switches exist, so it already holds the flag under
            // test and any later difference comes from opening them.
            storage->SaveData();
            const std::string saved = SaveFileText();
            SettingsListener listener;
            Plain plain = PlainSwitch(type);
            Division division = DivisionSwitch(type);
            int plainCalls = 0;
            // Both hooks raise the same counter, and they are added before the first frame. The
            // expected total of 1 means that the stored state is applied once, as on or as off,
            // and not first as one and then as the other.
            plain.toggle->onActive.Add([&] { ++plainCalls; });
            plain.toggle->onInactive.Add([&] { ++plainCalls; });
            // After just one frame the colours and the handle must be at their end values, which
            // an animated change would not have reached.
            driver.Frames(1);
            EXPECT_EQ(plain.toggle->isActive, stored);
            EXPECT_EQ(division.toggle->isActive, stored);
            EXPECT_EQ(plain.toggle->toggleImage->color, stored ? kTrackOn : kTrackOff);
            EXPECT_EQ(plain.toggle->handleImage->color, stored ? kHandleOn : kHandleOff);
            EXPECT_EQ(HandleX(*plain.handle), stored ? -13 : 13);
            EXPECT_EQ(HandleX(*division.handle), stored ? -13 : 13);
            EXPECT_EQ(plainCalls, 1);
            EXPECT_EQ(Flag(type), stored);
            EXPECT_EQ(SaveFileText(), saved);
            EXPECT_EQ(listener.timer + listener.large + listener.division, 0);
        }
    }
}

// A flip stores the flag, raises its event (the division binder none for the clock) and saves.
TEST_F(SettingsSwitchesTest, AFlipStoresAnnouncesAndSaves) {
    struct Case {
        SettingType type;
        bool divisionBinder;
        int timer, large, division;
        const char* savedKey;
    };
    // The three numbers are the expected counts of timer, font and division events for one flip.
    // The clock, for example, gives 1, 0, 0 with the plain binder and 0, 0, 0 with the division
    // one, while the sound flag raises none of them with either.
    const Case cases[] = {
        {SettingType::Sound, false, 0, 0, 0, "\"isSound\""},
        {SettingType::Timer, false, 1, 0, 0, "\"isTimer\""},
        {SettingType::LargeFont, false, 0, 1, 0, "\"isLargeFont\""},
        {SettingType::SlashDivisionSign, false, 0, 0, 1, "\"isSlashDivisionSign\""},
        {SettingType::Sound, true, 0, 0, 0, "\"isSound\""},
        {SettingType::Timer, true, 0, 0, 0, "\"isTimer\""},
        {SettingType::LargeFont, true, 0, 1, 0, "\"isLargeFont\""},
        {SettingType::SlashDivisionSign, true, 0, 0, 1, "\"isSlashDivisionSign\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << (c.divisionBinder ? " division" : " plain"));
        // The value is read anew because the rows share one storage: the second row for a type
        // starts from what the first one left, so both directions of a flip are covered.
        const bool before = Flag(c.type);
        // The two switch types are different classes, so the cast gives both branches their common
        // base, which is all that a flip needs.
        AnimatedSwitch* toggle = c.divisionBinder ? static_cast<AnimatedSwitch*>(DivisionSwitch(c.type).toggle)
                                                  : PlainSwitch(c.type).toggle;
        // The binder takes up the stored state in this frame. Flipping earlier would not start
        // from that state, and a listener made earlier could also count events of the opening.
        driver.Frames(1);
        SettingsListener listener;
        toggle->Toggle();
        EXPECT_EQ(Flag(c.type), !before);
        EXPECT_EQ(listener.timer, c.timer);
        EXPECT_EQ(listener.large, c.large);
        EXPECT_EQ(listener.division, c.division);
        const std::string saved = SaveFileText();
        // The key is searched with its quotes so that it matches a whole name. The value is then
        // compared right after the next colon, as in "isSound":true, so the check expects no space
        // there.
        const size_t at = saved.find(c.savedKey);
        ASSERT_NE(at, std::string::npos);
        const std::string value = !before ? "true" : "false";
        EXPECT_EQ(saved.compare(saved.find(':', at) + 1, value.size(), value), 0) << saved.substr(at, 30);
    }
}

TEST_F(SettingsSwitchesTest, TheDivisionSwitchHighlightsTheChosenSignAndMovesItsHandle) {
    Division division = DivisionSwitch(SettingType::SlashDivisionSign);
    driver.Frames(1);
    EXPECT_EQ(division.left->color, kSignLight);
    EXPECT_EQ(division.right->color, kPlainLight);
    division.toggle->Toggle();
    // The wait outlasts the flip, so the colours and the handle are compared at rest. Off
    // highlights the left sign with the handle at 13, on the right sign with the handle at -13.
    driver.Seconds(0.3);
    EXPECT_EQ(division.right->color, kSignLight);
    EXPECT_EQ(division.left->color, kPlainLight);
    EXPECT_FLOAT_EQ(HandleX(*division.handle), -13);
    division.toggle->Toggle();
    driver.Seconds(0.3);
    EXPECT_EQ(division.left->color, kSignLight);
    EXPECT_FLOAT_EQ(HandleX(*division.handle), 13);
}

// A theme change recolours the division signs at once, also in the middle of a flip, and leaves
// the plain switch in its own colours.
TEST_F(SettingsSwitchesTest, AThemeChangeRecoloursOnlyTheDivisionSignsAndWinsOverAFlip) {
    Division division = DivisionSwitch(SettingType::SlashDivisionSign);
    Plain plain = PlainSwitch(SettingType::Sound);
    driver.Frames(1);
    division.toggle->Toggle();
    // Three frames leave the flip unfinished, so the theme changes while the colours are still
    // moving.
    driver.Frames(3);
    state->ChangeColorTheme(ColorThemeName::Dark);
    // No frame runs between the change and these checks, so the signs must be recoloured within
    // the call itself.
    EXPECT_EQ(division.right->color, kSignDark);
    EXPECT_EQ(division.left->color, kPlainDark);
    // By now the flip would have ended. If it still ran towards the light colours it would have
    // painted over the dark ones.
    driver.Seconds(0.5);
    EXPECT_EQ(division.right->color, kSignDark);
    EXPECT_EQ(division.left->color, kPlainDark);
    EXPECT_EQ(plain.toggle->toggleImage->color, kTrackOn);
    EXPECT_EQ(plain.toggle->handleImage->color, kHandleOn);
}

TEST_F(SettingsSwitchesTest, ATypeOutsideTheFourSetsNothingAndStoresNothing) {
    const std::string saved = SaveFileText();
    // The value 7 is none of the four types in kTypes, so there is no flag behind this switch.
    Plain plain = PlainSwitch(static_cast<SettingType>(7));
    int calls = 0;
    plain.toggle->onActive.Add([&] { ++calls; });
    plain.toggle->onInactive.Add([&] { ++calls; });
    driver.Frames(1);
    EXPECT_EQ(calls, 0);
    // The failure of the binder in its first frame ends up in the log and does not reach the test.
    // It may be logged as either kind, hence the sum.
    EXPECT_GE(CountLogged(engine::LogType::Exception) + CountLogged(engine::LogType::Error), 1);
    // A direct call has no frame loop around it, so here the exception arrives at the caller.
    EXPECT_THROW(plain.binder->ChangeState(true), std::out_of_range);
    EXPECT_EQ(SaveFileText(), saved);
}

// A switch whose binder went keeps working and stores nothing.
TEST_F(SettingsSwitchesTest, ASwitchOutlivingItsBinderStoresNothing) {
    Plain plain = PlainSwitch(SettingType::Sound);
    driver.Frames(1);
    GameObject::Destroy(plain.binder);
    // The frame lets the destruction take effect before the flip. From here on the binder pointer
    // must not be used.
    driver.Frames(1);
    const bool before = Flag(SettingType::Sound);
    plain.toggle->Toggle();
    EXPECT_EQ(Flag(SettingType::Sound), before);
}

TEST_F(SettingsSwitchesTest, TheDifficultyLabelsFollowTheDifficultyAndTheLanguage) {
    // The difficulty is set before the label is built, because the label reads it when it wakes.
    // The level named Insane in code is shown as "Expert".
    state->SetDifficultySettings(Difficulty::Insane);
    engine::Text* name = nullptr;
    Built("Name", [&](GameObject& object) {
        name = &object.AddComponent<engine::Text>();
        object.AddComponent<UpdateDifficultyName>().label = name;
    });
    EXPECT_EQ(name->text, "Expert");
    engine::LocalizationSystem& languages = engine::LocalizationSystem::Main();
    const engine::Locale german = *engine::FindLocaleOrFallback(languages.GetAvailableLocales(), "de");
    languages.SetSelectedLocale(german);
    // The label takes up the new language on this event, so the locale must be selected before it
    // is raised.
    EventBusSystem::EventBus::RaiseEvent<ILanguageHandler>([&](ILanguageHandler& h) { h.OnSelect(german); });
    EXPECT_EQ(name->text, "Experte");

    std::vector<GameObject*> badges;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Insane})
        badges.push_back(&Built("Badge", [d](GameObject& object) { object.AddComponent<DifficultyText>().difficulty = d; }));
    driver.Frames(1);
    // The badges were built in the order of the list above, where Insane has index 3, so that one
    // alone stays active.
    for (size_t i = 0; i < badges.size(); ++i) EXPECT_EQ(badges[i]->activeSelf(), i == 3) << i;
    // The language belongs to a shared system and not to the fixture. English is put back so that
    // later tests find the texts they compare with.
    languages.SetSelectedLocale(*engine::FindLocaleOrFallback(languages.GetAvailableLocales(), "en"));
    EXPECT_THROW(DifficultyKey(static_cast<Difficulty>(9)), std::out_of_range);
}
