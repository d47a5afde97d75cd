/*
 * Checks what the save file holds after moves, a pause, a continue and the back key. Tests act on
 * the running scene and then load the file again through OnDisk, so they compare the written
 * record and not the one in memory. Where the question is whether a step saves at all, the file is
 * deleted first and its return is the evidence. WhatIsSavedTest repeats a move and a pause for
 * several game types and checks which saved record, if any, holds the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/SaveFile.h"
#include "support/GameSceneTest.h"

namespace {

class GameSaveTest : public GameSceneTest {
protected:
    std::filesystem::path SavePath() const { return data / SaveFile::FileName; }
    // The record as a game started afresh would read it.
    PlayerData OnDisk() const { return SaveFile::Load(SavePath().string()); }
    // Enters the Game scene without the menu, so a test can start types such as Daily or DEV
    // directly. The type must be set before the load, and the wait gives the board time to settle
    // before the first tap.
    void StartScene(GameType gameType) {
        State().gameType = gameType;
        engine::SceneManager::LoadScene("Game");
        automation.Frames(2);
        automation.Seconds(0.6);
    }
    // Puts the right tile on a spot by two taps and returns it.
    HiddenCell& Place(engine::Vector2 spot) {
        HiddenCell* tile = RightTileFor(spot);
        EXPECT_NE(tile, nullptr);
        Tap(SpotPath(spot));
        Tap(TilePath(*tile));
        return *tile;
    }
};

TEST_F(GameSaveTest, APlacementAndARemovalReachTheFileAtOnce) {
    Boot();
    StartFromMenu("Easy");
    engine::Vector2 spot = HiddenSpots().front();
    HiddenCell& tile = Place(spot);
    // No pause or scene change comes between the tap and this read, so the placement itself must
    // have caused the save.
    std::shared_ptr<PlayerData::CurrentGame> saved = OnDisk().currentGame;
    ASSERT_TRUE(saved) << "the game in progress is not in the file";
    // A placement is stored as the tile's creationOrder with the spot's coordinates, which is
    // enough to find the same tile again on a board rebuilt from the same seed.
    EXPECT_EQ(saved->placedCells, (std::vector<PlayerData::PlacedCells>{{tile.creationOrder, spot.x, spot.y}}));
    EXPECT_EQ(saved->mapSeed, State().currentGameSettings->mapSeed);

    // A drop at -20, -20 is off the board, which takes the tile off its spot.
    DragTile(tile, {-20, -20});
    automation.Seconds(0.6);
    ASSERT_FALSE(tile.isPlaced);
    EXPECT_TRUE(OnDisk().currentGame->placedCells.empty());
}

TEST_F(GameSaveTest, TheContinueReplayWritesNothingAndTheNextMoveIsWritten) {
    Boot();
    StartFromMenu("Easy");
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 2u);
    Place(spots[0]);
    Relaunch();
    Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Continue");
    automation.Frames(2);
    // The file is deleted while the saved tile is still on its way. The 0.3 s that follow cover
    // the 0.25 s flight, so a save made by the landing would bring the file back.
    std::filesystem::remove(SavePath());
    automation.Seconds(0.3);
    ASSERT_TRUE(Game()->FindCell(spots[0])->isHiddenFilled) << "the saved tile flew in";
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "the replay saved the game";

    Place(spots[1]);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    // Two placements show that the replayed tile is part of the record again, beside the new one.
    EXPECT_EQ(OnDisk().currentGame->placedCells.size(), 2u);
}

TEST_F(GameSaveTest, TheBackKeySavesTheGameAndLeavesForTheMenuAlone) {
    Boot();
    StartFromMenu("Easy");
    engine::Vector2 spot = HiddenSpots().front();
    Place(spot);
    // Lets the game clock pass two seconds, so the time read below can only come from a save made
    // after the placement.
    automation.Seconds(2);
    // The placement has already written the file. Without this removal, the check for its
    // existence would pass even if the back key saved nothing.
    std::filesystem::remove(SavePath());
    automation.KeyBack();
    automation.Frames(2);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Game"), nullptr);
    ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    // The medal has to be closed before the scenes are counted, or the menu would not be alone.
    CloseMedals();  // the first game's medal came with the menu
    EXPECT_EQ(engine::SceneManager::GetLoadedScenes().size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(SavePath())) << "the game was not saved on the way out";
    EXPECT_EQ(OnDisk().currentGame->placedCells.size(), 1u);
    EXPECT_GE(OnDisk().currentGame->time, 2);

    automation.KeyBack();
    automation.Frames(2);
    EXPECT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr) << "the back key does nothing on the menu";
}

struct SavedCase {
    const char* name;
    GameType gameType;
    // Which saved record holds the game in progress afterwards; none for a game that is never saved.
    enum class Holder { None, CurrentGame, CurrentEndlessGame } holder;
    // May be empty, in which case the test skips the call. It runs before the scene is loaded,
    // while the start can still read what it sets.
    std::function<void(GameStateController&)> prepare;
};

// GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
// bytes of the struct.
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

class WhatIsSavedTest : public GameSaveTest, public testing::WithParamInterface<SavedCase> {};

TEST_P(WhatIsSavedTest, AMoveAndAnApplicationPauseSaveOnlyTheGamesThatCanBeContinued) {
    const SavedCase& c = GetParam();
    Boot();
    if (c.prepare) c.prepare(State());
    StartScene(c.gameType);
    ASSERT_NE(Game(), nullptr);
    // Both holders are checked each time, so a game saved under the wrong record fails as well as
    // one that is not saved. For Holder::None the function returns before it uses the reference,
    // which then merely points at the endless slot.
    auto expectSaved = [&c](const PlayerData& disk, size_t placements, const char* after) {
        EXPECT_EQ(disk.currentGame != nullptr, c.holder == SavedCase::Holder::CurrentGame) << after;
        EXPECT_EQ(disk.currentEndlessGame != nullptr, c.holder == SavedCase::Holder::CurrentEndlessGame) << after;
        const auto& saved = c.holder == SavedCase::Holder::CurrentGame ? disk.currentGame : disk.currentEndlessGame;
        if (c.holder == SavedCase::Holder::None || !saved) return;
        EXPECT_EQ(saved->placedCells.size(), placements) << after;
        EXPECT_EQ(saved->mapSeed, GameStateController::Instance().currentGameSettings->mapSeed) << after;
    };
    // A game without hidden cells has nothing to place, so it goes straight to the pause and
    // expects zero placements there.
    if (!Game()->hiddenCells.empty()) {
        Place(HiddenSpots().front());
        expectSaved(OnDisk(), 1, "a placement");
    }
    engine::Engine::Get().SendApplicationPause(true);
    // The matching resume leaves the engine running again before the file is read.
    engine::Engine::Get().SendApplicationPause(false);
    expectSaved(OnDisk(), Game()->hiddenCells.empty() ? 0 : 1, "an application pause");
}

INSTANTIATE_TEST_SUITE_P(
    GameTypes, WhatIsSavedTest,
    testing::Values(SavedCase{"NewGame", GameType::NewGame, SavedCase::Holder::CurrentGame, {}},
                    SavedCase{"NewEndless", GameType::NewEndless, SavedCase::Holder::CurrentEndlessGame, {}},
                    SavedCase{"Daily", GameType::Daily, SavedCase::Holder::None,
                              [](GameStateController& s) { s.dailyDateTime = engine::DateTime(2024, 3, 15); }},
                    SavedCase{"DEV", GameType::DEV, SavedCase::Holder::None,
                              [](GameStateController& s) {
                                  // GameStart turns a DEV start into a NewGame when its copy names
                                  // a missing layout, and a NewGame is saved. A usable layout and
                                  // seed keep this case a DEV game.
                                  s.currentGameSettingsDEV->mapIndex = 4;
                                  s.currentGameSettingsDEV->mapSeed = 99;
                              }},
                    SavedCase{"Quiz", GameType::Quiz, SavedCase::Holder::None, {}}),
    [](const testing::TestParamInfo<SavedCase>& info) { return std::string(info.param.name); });

}  // namespace
