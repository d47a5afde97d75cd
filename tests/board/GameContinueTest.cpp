/*
 * Plays the game scene, then relaunches or reloads it to check that a saved game returns with its
 * board, placements, tile faces and clock, and that a record which cannot be rebuilt is left
 * alone. The fixture reads the running scene into plain values, so that a state taken before a
 * relaunch can be compared with the one after it. Tests continue a game either through the menu
 * button or by sharing one record between State and Data, setting the game type to Continue and
 * loading the scene. Frames are stepped with care, because saved tiles are placed only a moment
 * after the scene is up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "board/GameTimerController.h"
#include "support/GameSceneTest.h"

namespace {

class GameContinueTest : public GameSceneTest {
protected:
    // Positions are cut to whole numbers to give the map an ordered key. Two cells on one whole
    // position would leave only the later text.
    std::map<std::pair<int, int>, std::string> Board() {
        std::map<std::pair<int, int>, std::string> texts;
        for (auto& [pos, cell] : Game()->spawnedCells) texts[{static_cast<int>(pos.x), static_cast<int>(pos.y)}] = cell.text;
        return texts;
    }
    // The list follows hiddenCells, not the order in which the tiles were placed, so two lists are
    // equal only if the tiles also stand in the same order.
    std::vector<PlayerData::PlacedCells> Placements() {
        std::vector<PlayerData::PlacedCells> placed;
        for (auto& tile : Game()->hiddenCells)
            if (tile->isPlaced) placed.push_back({tile->creationOrder, tile->placedPosition.x, tile->placedPosition.y});
        return placed;
    }
    int Clock() { return Game()->gameTimerController->time; }
    // The look of each tile's face, by creation order.
    std::map<int, engine::Color> Faces() {
        std::map<int, engine::Color> faces;
        // The creation order is the key because a relaunch makes new tile objects, and this number
        // is what ties a saved placement to its tile.
        for (auto& tile : Game()->hiddenCells) faces[tile->creationOrder] = tile->cellController->cellImage->color;
        return faces;
    }
};

TEST_F(GameContinueTest, AContinueAfterQuitRebuildsTheSameBoardPlacementsAndClock) {
    Boot();
    StartFromMenu("Medium");
    std::vector<engine::Vector2> spots = HiddenSpots();
    // Two spots are filled below, so a third leaves the board unfinished.
    ASSERT_GE(spots.size(), 3u);
    // One right tile, and one tile of another number on the next spot.
    int right = RightTileFor(spots[0])->creationOrder;
    // The spot comes first: it has to be selected for the tapped tile to land on it.
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*RightTileFor(spots[0])));
    HiddenCell* other = nullptr;
    // Numbers are compared rather than tiles, since another tile may carry the same right number.
    // There is no break, so the last match is the one used.
    for (auto& tile : Game()->hiddenCells)
        if (!tile->isPlaced && std::to_string(tile->number) != Game()->FindCell(spots[1])->text) other = tile.get();
    ASSERT_NE(other, nullptr);
    Tap(SpotPath(spots[1]));
    Tap(TilePath(*other));
    // Long enough for the clock to pass 3, so that a clock starting again from zero would be told
    // apart from a restored one.
    automation.Seconds(3.2);
    auto board = Board();
    auto placements = Placements();
    auto faces = Faces();
    int clock = Clock();
    ASSERT_EQ(placements.size(), 2u);
    ASSERT_GE(clock, 3);

    Relaunch();
    engine::GameObject* resume = automation.Find("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    ASSERT_NE(resume, nullptr);
    ASSERT_TRUE(resume->activeInHierarchy());
    // Read before Continue is tapped, so this is the time that the relaunch brought back and not
    // that of a running clock.
    EXPECT_EQ(Data().currentGame->time, clock);
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    // Enough frames to have the scene up, yet few enough to stay ahead of the placements.
    automation.Frames(2);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(State().gameType, GameType::Continue);
    EXPECT_EQ(Board(), board);
    EXPECT_TRUE(Placements().empty()) << "the placements fly in after 0.1 s";
    automation.Seconds(0.15);
    EXPECT_EQ(Placements(), placements);
    EXPECT_GE(Clock(), clock);
    // The clock is running again, so it may have ticked once since the scene came up.
    EXPECT_LE(Clock(), clock + 1);
    // The menu's Medium is Difficulty::Normal here, and the one start counted is the one made from
    // the menu.
    EXPECT_EQ(Data().allStatistics[Difficulty::Normal].gamesStarted, 1) << "a continued game is not counted";
    automation.Seconds(0.5);
    // The replayed tiles are judged as the placed ones were: the right one plain, the wrong one
    // wrong if an equation through it is complete.
    EXPECT_EQ(Faces(), faces);
    EXPECT_EQ(faces[right], GameStateController::cellPerState.Find(Cell::State::GuessNumber)->color);
}

TEST_F(GameContinueTest, APauseBeforeTheSavedTilesFlyInKeepsThemInTheSave) {
    Boot();
    StartFromMenu("Easy");
    std::vector<engine::Vector2> spots = HiddenSpots();
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*RightTileFor(spots[0])));
    auto placements = Placements();
    ASSERT_EQ(placements.size(), 1u);
    Relaunch();
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    automation.Frames(2);
    // The pause below has to come while no tile is on the board, or it would test an ordinary
    // save.
    ASSERT_TRUE(Placements().empty());
    // A save made now from the placed tiles alone would write an empty list. The placements still
    // waiting to be replayed have to go into the record as well.
    engine::Engine::Get().SendApplicationPause(true);
    engine::Engine::Get().SendApplicationPause(false);
    EXPECT_EQ(Data().currentGame->placedCells, placements);
    // And a quit at that moment keeps them for the next launch too.
    Relaunch();
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    automation.Frames(2);
    automation.Seconds(0.15);
    EXPECT_EQ(Placements(), placements);
}

struct UnplayableCase {
    // Also serves as the test name, so it must be unique and made of letters and digits.
    const char* name;
    int mapIndex;
    Difficulty difficulty;
};

void PrintTo(const UnplayableCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class UnplayableSaveTest : public GameContinueTest, public testing::WithParamInterface<UnplayableCase> {};

// Continuing would build another board than the one saved, and its first save would overwrite it.
TEST_P(UnplayableSaveTest, ASavedGameThatCannotBeRebuiltIsNotOfferedAndStaysInTheFile) {
    const UnplayableCase& c = GetParam();
    Boot();
    auto saved = std::make_shared<PlayerData::CurrentGame>();
    saved->mapIndex = c.mapIndex;
    saved->difficulty = c.difficulty;
    // One placement gives the record something that a wrong save would visibly lose.
    saved->placedCells = {{1, 2, 2}};
    Data().currentGame = saved;
    DataStorage::Instance().SaveData();
    // Taken after the save and compared as whole text, so any rewrite that changes the file shows
    // up.
    std::string before = SaveFileText();
    Relaunch();
    // The difficulty tables of this run have no Insane entry.
    State().GetDifficultySettings(Difficulty::Insane)->difficulty = Difficulty::Hard;
    // The menu is loaded again so that it decides on its Continue button with the changed tables.
    engine::SceneManager::LoadScene("MainMenu");
    automation.Frames(2);
    EXPECT_FALSE(automation.Find("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue")->activeInHierarchy());
    EXPECT_EQ(SaveFileText(), before);
    // Asked to continue all the same, the start plays a new game and leaves the record alone.
    State().gameType = GameType::Continue;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(3);
    EXPECT_EQ(State().gameType, GameType::NewGame);
    // This compares pointers: the new game must run on a record of its own, or its changes would
    // reach the kept one.
    EXPECT_NE(State().currentGameSettings, Data().currentGame);
    EXPECT_EQ(Data().currentGame->mapIndex, c.mapIndex);
    EXPECT_EQ(Data().currentGame->difficulty, c.difficulty);
    EXPECT_EQ(Data().currentGame->placedCells.size(), 1u);
}

// The second case names a low layout index, so that the difficulty is what stops it. The first has
// ordinary settings and fails on its index.
INSTANTIATE_TEST_SUITE_P(Faults, UnplayableSaveTest,
                         testing::Values(UnplayableCase{"MissingLayout", 99, Difficulty::Normal},
                                         UnplayableCase{"DifficultyWithoutSettings", 3, Difficulty::Insane}),
                         [](const testing::TestParamInfo<UnplayableCase>& info) { return std::string(info.param.name); });

TEST_F(GameContinueTest, SavedPlacementsThatNameNoTileOrNoFreeSpotAreSkipped) {
    Boot();
    StartFromMenu("Easy");
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 2u);
    int right = RightTileFor(spots[0])->creationOrder;
    int second = 0;
    // Any tile but the right one will do, and the last one found is kept.
    for (auto& tile : Game()->hiddenCells)
        if (tile->creationOrder != right) second = tile->creationOrder;
    auto& live = *State().currentGameSettings;
    // The entries are replayed in order. Order 999 names no tile, (0.5, 0.5) is no spot, the third
    // entry lands, and the fourth finds its spot taken by the third. Swapping the last two would
    // place the wrong tile.
    live.placedCells = {{999, spots[1].x, spots[1].y},
                        {right, 0.5f, 0.5f},
                        {right, spots[0].x, spots[0].y},
                        {second, spots[0].x, spots[0].y}};
    live.gameType = GameType::Continue;
    // Both sides now share one record, so the placements written through the reference above are
    // the ones replayed.
    Data().currentGame = State().currentGameSettings;
    State().gameType = GameType::Continue;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    automation.Seconds(0.6);
    EXPECT_TRUE(Logged("[Load] Saved placement skipped: no tile with order 999 to place"));
    EXPECT_TRUE(Logged("[Load] Saved placement skipped: no free hidden spot at (0.5, 0.5)"));
    EXPECT_TRUE(Logged("[Load] Saved placement skipped: no free hidden spot at " + BoardPositionText(spots[0])));
    auto placed = Placements();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].orderID, right);
    // A skipped placement must not leave its spot selected, or the player's next tile would go
    // there.
    for (engine::Vector2 spot : spots) EXPECT_FALSE(Game()->FindCell(spot)->cellController->IsSelectionShown());
}

TEST_F(GameContinueTest, ASavedTileStillFlyingBackWhenTheReplayComesIsSkippedAndSelectsNothing) {
    Boot();
    StartFromMenu("Easy");
    std::vector<engine::Vector2> spots = HiddenSpots();
    HiddenCell& tile = *RightTileFor(spots[0]);
    // Copied out now, because the tile reference belongs to the scene that the load below
    // replaces.
    int order = tile.creationOrder;
    State().currentGameSettings->placedCells = {{order, spots[0].x, spots[0].y}};
    Data().currentGame = State().currentGameSettings;
    State().gameType = GameType::Continue;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    // Tapped with no spot selected, the tile flies back to the tray for 0.25 s, over the replay.
    auto same = std::find_if(Game()->hiddenCells.begin(), Game()->hiddenCells.end(),
                             [order](const auto& t) { return t->creationOrder == order; });
    ASSERT_NE(same, Game()->hiddenCells.end());
    std::string error;
    ASSERT_TRUE(automation.Tap(TilePath(**same), error)) << error;
    // Without the lock the replay would not meet the flight, and the test would prove nothing. The
    // replay comes at about 0.1 s, inside the flight of 0.25 s.
    ASSERT_TRUE((*same)->cellSlot->GetComponent<CellInteraction>()->isAnimationLock);
    automation.Seconds(0.6);
    // A tile in flight is reported in the same words as one that does not exist.
    EXPECT_TRUE(Logged(engine::Format("[Load] Saved placement skipped: no tile with order {0} to place", order)));
    EXPECT_TRUE(Placements().empty());
    EXPECT_FALSE(Game()->FindCell(spots[0])->cellController->IsSelectionShown());
}

TEST_F(GameContinueTest, TheClockStartsFromTheSavedTimeAndStopsWhilePaused) {
    Boot();
    StartFromMenu("Easy");
    // 125 is 2 * 60 + 5, hence the "02:05" below.
    State().currentGameSettings->time = 125;
    Data().currentGame = State().currentGameSettings;
    State().gameType = GameType::Continue;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    EXPECT_EQ(Game()->gameTimerController->timerText->text, "02:05");
    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    automation.Seconds(3);
    EXPECT_EQ(Clock(), 125);
    EXPECT_TRUE(automation.Find("Game/Overlay/Paused")->activeInHierarchy());
    Tap("Game/Overlay/Paused/Card/Resume");
    // Two whole ticks and a little more, so that the second one does not hang on how the frame
    // steps add up.
    automation.Seconds(2.05);
    EXPECT_EQ(Clock(), 127);
    EXPECT_FALSE(automation.Find("Game/Overlay/Paused")->activeInHierarchy());
}

// The text is checked as soon as the scene is up, the count after two more seconds of play.
struct SavedTimeCase {
    int saved;
    const char* shown;
    int afterTwoSeconds;
};

class SavedTimeTest : public GameContinueTest, public testing::WithParamInterface<SavedTimeCase> {};

// A saved time outside what the clock can count starts it at zero, and the clock stops at its top.
TEST_P(SavedTimeTest, TheClockShowsAndCountsOnlyTimesItCanHold) {
    const SavedTimeCase& c = GetParam();
    Boot();
    StartFromMenu("Easy");
    State().currentGameSettings->time = c.saved;
    Data().currentGame = State().currentGameSettings;
    State().gameType = GameType::Continue;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    EXPECT_EQ(Game()->gameTimerController->timerText->text, c.shown);
    automation.Seconds(2.05);
    EXPECT_EQ(Clock(), c.afterTwoSeconds);
}

// Negative times start at zero and reach 2 after two seconds. The largest int, 2147483647, is
// 35791394 * 60 + 7, so the minutes run on without hours; the clock then has to stand still, as
// one more second would overflow.
INSTANTIATE_TEST_SUITE_P(Times, SavedTimeTest,
                         testing::Values(SavedTimeCase{-5, "00:00", 2}, SavedTimeCase{std::numeric_limits<int>::min(), "00:00", 2},
                                         SavedTimeCase{std::numeric_limits<int>::max(), "35791394:07",
                                                       std::numeric_limits<int>::max()}));

}  // namespace
