/*
 * Checks the controller that holds the current theme, difficulty and game records and looks up
 * flags and region names. Tests of the normal state start it on the shipped tables, while tests of
 * gaps and duplicates hand it small tables built in memory. Theme changes are observed through a
 * listener on the event bus that counts refreshes.
 */
#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/GameStateController.h"
#include "support/ModuleTest.h"

namespace {

// Subscribes for exactly as long as it lives, so the bus keeps no pointer to it after the test
// that declared it ends.
struct ThemeListener : IColorThemeHandler {
    int refreshes = 0;
    ThemeListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~ThemeListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnRefresh() override { ++refreshes; }
};

// Sets the background colour only. That is enough here because the data goes straight to the
// controller and not through the JSON reader, which demands a colour for every role.
ColorThemeData Theme(ColorThemeName name, const char* background) {
    ColorThemeData theme;
    theme.themeName = name;
    theme.colorsList = {{ColorThemeEnum::Background, engine::Color::Hex(background)}};
    return theme;
}

class GameStateControllerTest : public ModuleTest {
protected:
    // The data must be complete before this call, since the controller is already started when it
    // is returned.
    GameStateController& Start(GameStateData data) {
        GameStateController& controller = AddModule<GameStateController>("GameStateController", std::move(data));
        StartModules({&controller});
        return controller;
    }
    GameStateController& StartShipped() { return Start(GameStateData::Load(Assets::Folder())); }
};

}  // namespace

TEST_F(GameStateControllerTest, StartsOnLightWithNormalDifficultyAndEmptyGameRecords) {
    GameStateController& state = StartShipped();
    EXPECT_TRUE(state.IsCurrentThemeLight());
    EXPECT_EQ(state.GetCurrentTheme(ColorThemeEnum::Background), engine::Color::Hex("#F4F6FB"));
    ASSERT_NE(state.GetCurrentDifficultySettings(), nullptr);
    EXPECT_EQ(state.GetCurrentDifficultySettings()->difficulty, Difficulty::Normal);
    ASSERT_NE(state.currentGameSettings, nullptr);
    EXPECT_EQ(*state.currentGameSettings, PlayerData::CurrentGame());
    EXPECT_EQ(state.currentGameSettingsDEV->gameType, GameType::None);
    // The lookup has one entry for each cell state, so a state without a style would show as a
    // lower count.
    EXPECT_EQ(GameStateController::cellPerState.Count(), static_cast<size_t>(EnumCount<Cell::State>()));
    EXPECT_EQ(GameStateController::cellPerState.Find(Cell::State::GuessedWrong)->color, engine::Color::Hex("#E5484D"));
}

// Choosing Light while it is current raises nothing. Cycling to Dark, cycling back to Light and
// then choosing Dark are three real changes, hence the final count of 3.
TEST_F(GameStateControllerTest, ChangingToTheCurrentThemeIsSilentAndCyclingAlwaysRaises) {
    GameStateController& state = StartShipped();
    ThemeListener listener;
    state.ChangeColorTheme(ColorThemeName::Light);
    EXPECT_EQ(listener.refreshes, 0);
    state.CycleColorTheme();
    EXPECT_EQ(state.GetCurrentThemeName(), ColorThemeName::Dark);
    EXPECT_EQ(state.GetCurrentTheme(ColorThemeEnum::Font), engine::Color::Hex("#F3F4F6"));
    state.CycleColorTheme();
    EXPECT_TRUE(state.IsCurrentThemeLight());
    state.ChangeColorTheme(ColorThemeName::Dark);
    EXPECT_EQ(listener.refreshes, 3);
}

// Dark is listed first, yet the start is on Light. Leaving Light and coming back picks #111111
// again, so a lookup by name takes the first match, and cycling does not move on to the second
// Light entry.
TEST_F(GameStateControllerTest, OfTwoLightThemesTheFirstIsUsedAtStartAndOnEverySwitch) {
    GameStateData data;
    data.colorThemes = {Theme(ColorThemeName::Dark, "#000000"), Theme(ColorThemeName::Light, "#111111"),
                        Theme(ColorThemeName::Light, "#222222")};
    GameStateController& state = Start(std::move(data));
    EXPECT_EQ(state.GetCurrentTheme(ColorThemeEnum::Background), engine::Color::Hex("#111111"));
    state.CycleColorTheme();
    state.ChangeColorTheme(ColorThemeName::Light);
    EXPECT_EQ(state.GetCurrentTheme(ColorThemeEnum::Background), engine::Color::Hex("#111111"));
}

TEST_F(GameStateControllerTest, FlagAndRegionNameFallBackToTheDefaults) {
    GameStateController& state = StartShipped();
    struct Case {
        std::optional<std::string> region;
        std::string flag, name;
    };
    // No region, an empty one, an unknown one and one in the wrong case all give the defaults. The
    // match is therefore case-sensitive: "germany" fails where "Germany" succeeds.
    for (const Case& c : {Case{std::nullopt, "flag_default", "World"}, Case{"", "flag_default", "World"},
                          Case{"Atlantis", "flag_default", "World"}, Case{"germany", "flag_default", "World"},
                          Case{"Germany", "flag_DE", "Germany"}}) {
        EXPECT_EQ(state.GetCurrentFlagIcon(c.region), c.flag) << c.region.value_or("(null)");
        EXPECT_EQ(state.GetCurrentRegionName(c.region), c.name) << c.region.value_or("(null)");
    }
}

// The table knows Hard only, while the controller starts on Normal, so the current settings are
// null until Hard is chosen. Callers must be ready for null from both lookups.
TEST_F(GameStateControllerTest, DifficultyLookupsFollowTheChoiceAndMissEntriesAsNull) {
    GameStateData data;
    data.difficulties = {{Difficulty::Hard, 50, 0}};
    GameStateController& state = Start(std::move(data));
    EXPECT_EQ(state.GetCurrentDifficultySettings(), nullptr);
    state.SetDifficultySettings(Difficulty::Hard);
    ASSERT_NE(state.GetCurrentDifficultySettings(), nullptr);
    EXPECT_EQ(state.GetCurrentDifficultySettings()->percentToHide, 50);
    EXPECT_EQ(state.GetDifficultySettings(Difficulty::Easy), nullptr);
}
