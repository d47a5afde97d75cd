/*
 * Checks the game type rules against a table with one row for each game type. The loop asks each
 * rule about the row's type and compares the answer with the row's flags, naming the type on
 * failure. Colouring also depends on the difficulty, so it is asked once for each difficulty.
 */
#include <gtest/gtest.h>

#include "core/GameTypeRules.h"

namespace {

struct TypeCase {
    GameType gameType;
    bool casual, endless, saved, coloured;
};

// Every game type once; a win ends the saved casual game and counts in the statistics exactly for
// the casual ones.
TEST(GameTypeRules, AnswerEveryModesQuestionsForEveryGameType) {
    const TypeCase cases[] = {
        {GameType::None, true, false, true, true},        {GameType::NewGame, true, false, true, true},
        {GameType::Continue, true, false, true, true},    {GameType::Daily, false, false, false, true},
        {GameType::DEV, true, false, false, true},        {GameType::NewEndless, false, true, true, false},
        {GameType::Endless, false, true, true, false},    {GameType::Quiz, false, false, false, false},
    };
    // Stops the test when a game type is added without a row here, so a new type cannot pass
    // unchecked.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(EnumCount<GameType>()));
    for (const TypeCase& c : cases) {
        const std::string_view name = EnumName(c.gameType);
        EXPECT_EQ(GameTypeRules::IsCasual(c.gameType), c.casual) << name;
        EXPECT_EQ(GameTypeRules::IsEndless(c.gameType), c.endless) << name;
        EXPECT_EQ(GameTypeRules::IsSaved(c.gameType), c.saved) << name;
        EXPECT_EQ(GameTypeRules::WinEndsSavedCasualGame(c.gameType), c.casual) << name;
        EXPECT_EQ(GameTypeRules::IsCountedInStatistics(c.gameType), c.casual) << name;
        for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
            EXPECT_EQ(GameTypeRules::IsColoured(c.gameType, difficulty), c.coloured) << name;
        // Insane switches colouring off even for types that are coloured on the other three
        // difficulties.
        EXPECT_FALSE(GameTypeRules::IsColoured(c.gameType, Difficulty::Insane)) << name << " on Insane";
    }
}

}  // namespace
