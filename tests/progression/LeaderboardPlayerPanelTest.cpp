/*
 * Builds a single leaderboard row by hand, fills it through Init and checks what it shows for
 * different places. The build callback creates the objects and wires them to the panel during
 * Load, so the panel can be used only after that call. Each case then expects either a medal or a
 * rank number, with the other object inactive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "progression/LeaderboardPlayerPanel.h"
#include "support/UiTest.h"

namespace {

// The place counts from zero, so place 3 is shown as rank "4". Exactly one of medal and rank is
// set in each case.
struct PlaceCase {
    int place;
    const char* medal;  // null: the rank shows
    const char* rank;
};

// UiTest already supplies the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class LeaderboardPlayerPanelTest : public UiTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(LeaderboardPlayerPanelTest, TheFirstPlacesShowTheirMedalsAndTheRestTheirRank) {
    LeaderboardPlayerPanel* panel = nullptr;
    build = [&](engine::GameObject& root) {
        engine::GameObject& row = Child(root, "Row", {960, 120});
        panel = &row.AddComponent<LeaderboardPlayerPanel>();
        // Sprites are chosen by place: 0 takes the gold, 2 the bronze.
        panel->placeSprites = {"medal_gold", "medal_silver", "medal_bronze"};
        panel->placeImage = &Child(row, "Medal", {88, 88}).AddComponent<engine::Image>();
        panel->place = &Child(row, "Place", {100, 80}).AddComponent<engine::Text>();
        panel->region = &Child(row, "Flag", {72, 48}).AddComponent<engine::Image>();
        panel->playerName = &Child(row, "Name", {480, 80}).AddComponent<engine::Text>();
        panel->score = &Child(row, "Score", {200, 80}).AddComponent<engine::Text>();
    };
    Load();
    const PlaceCase& c = GetParam();
    panel->Init("Lucia", 2394, c.place, "flag_ES");
    EXPECT_EQ(panel->playerName->text, "Lucia");
    EXPECT_EQ(panel->score->text, "2394");
    EXPECT_EQ(panel->region->sprite, "flag_ES");
    // The two checks together make sure the medal and the number are never both shown or both
    // hidden.
    EXPECT_EQ(panel->placeImage->gameObject().activeSelf(), c.medal != nullptr);
    EXPECT_EQ(panel->place->gameObject().activeSelf(), c.medal == nullptr);
    if (c.medal) {
        EXPECT_EQ(panel->placeImage->sprite, c.medal);
    } else {
        EXPECT_EQ(panel->place->text, c.rank);
    }
}

// Places 2 and 3 are the boundary between medals and numbers; 399 is the last place of a list of
// 400.
INSTANTIATE_TEST_SUITE_P(Places, LeaderboardPlayerPanelTest,
                         testing::Values(PlaceCase{0, "medal_gold", nullptr}, PlaceCase{1, "medal_silver", nullptr},
                                         PlaceCase{2, "medal_bronze", nullptr}, PlaceCase{3, nullptr, "4"}, PlaceCase{4, nullptr, "5"},
                                         PlaceCase{399, nullptr, "400"}));

}  // namespace
