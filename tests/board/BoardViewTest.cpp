/*
 * Drives the running game through taps, drags and simulated time, then checks what the board
 * shows. Tests boot the game and start a level, and play by tapping a spot to select it and then a
 * tile to fill it. Colours, labels and positions are read back from the live scene objects after
 * enough time has run for the animations. Some steps bypass the screen and raise events on the
 * EventBus or change the shared data and state directly.
 */
#include <gtest/gtest.h>

#include "support/GameSceneTest.h"
#include "ui/FontSettings.h"

namespace {

class BoardViewTest : public GameSceneTest {
protected:
    // Reads the colour actually on the image, which can differ from what currentCellState
    // suggests.
    engine::Color FaceColour(const HiddenCell& tile) { return tile.cellController->cellImage->color; }
    static engine::Color Style(Cell::State state) { return GameStateController::cellPerState.Find(state)->color; }
};

TEST_F(BoardViewTest, WrongTilesShowWrongOnceTheirEquationsAreCompleteExceptOnTheHardestDifficulty) {
    for (const char* difficulty : {"Medium", "Expert"}) {
        Boot();
        StartFromMenu(difficulty);
        std::vector<engine::Vector2> spots = HiddenSpots();
        // Two spots of different solutions take each other's tiles; every other spot its own.
        size_t other = FirstOfAnotherSolution(spots);
        ASSERT_LT(other, spots.size());
        // Both tiles are looked up before the first tap, while every tile is still unplaced; b
        // then goes to the spot of a, and a to the spot of b.
        HiddenCell* a = RightTileFor(spots[0]);
        HiddenCell* b = RightTileFor(spots[other]);
        Tap(SpotPath(spots[0]));
        Tap(TilePath(*b));
        Tap(SpotPath(spots[other]));
        Tap(TilePath(*a));
        for (size_t i = 1; i < spots.size(); ++i) {
            if (i == other) continue;
            Tap(SpotPath(spots[i]));
            Tap(TilePath(*RightTileFor(spots[i])));
        }
        automation.Seconds(0.6);
        bool expert = std::string(difficulty) == "Expert";
        EXPECT_EQ(FaceColour(*b), Style(expert ? Cell::State::GuessNumber : Cell::State::GuessedWrong)) << difficulty;
        // Showing wrong changes the colour only; the state stays GuessNumber on both difficulties.
        EXPECT_EQ(b->cellController->currentCellState, Cell::State::GuessNumber);
        EXPECT_EQ(Solved(), Game()->IsGuessNumbersRightTest());
        // The swap can still leave every equation true, as 2 + 3 = 5 does with its numbers
        // exchanged. The board then counts as solved, and the drag back to the tray is tried only
        // when it does not.
        if (!Solved()) {
            // Dragged off the board, the tile flies back to the tray in its plain look.
            DragTile(*b, {-20, -20});
            automation.Seconds(0.6);
            EXPECT_FALSE(b->isPlaced);
            EXPECT_EQ(FaceColour(*b), Style(Cell::State::GuessNumber));
        }
        Relaunch();
    }
}

TEST_F(BoardViewTest, DivisionShowsAsTheSignOfTheSettingAndBoldNeverNests) {
    Boot();
    StartFromMenu("Hard");
    // Picks cells by their text ":" rather than by the sign on the label, so the same cells are
    // found before and after the setting changes. A level without division gives an empty list,
    // and the loops over it then check nothing.
    auto divisionLabels = [this] {
        std::vector<std::string> texts;
        for (auto& [pos, cell] : Game()->spawnedCells)
            if (cell.text == ":") texts.push_back(cell.textLabel->text);
        return texts;
    };
    for (const std::string& text : divisionLabels()) EXPECT_EQ(text, "÷");
    Data().isSlashDivisionSign = true;
    Data().isLargeFont = true;
    // The second round runs on labels that are already bold, where wrapping the shown text again
    // would nest the style tags.
    for (int i = 0; i < 2; ++i) {
        EventBusSystem::EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnUpdateDivision(); });
        EventBusSystem::EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnUpdateLarge(); });
    }
    for (const std::string& text : divisionLabels()) EXPECT_EQ(text, "<style=\"Bold\">/</style>");
    for (auto& [pos, cell] : Game()->spawnedCells) {
        // Skips signs, so the check falls on the first cell whose text is all digits.
        if (cell.text.find_first_not_of("0123456789") != std::string::npos) continue;
        EXPECT_EQ(cell.textLabel->text, "<style=\"Bold\">" + cell.text + "</style>");
        break;
    }
}

TEST_F(BoardViewTest, SortingTheTrayTwiceReturnsItToCreationOrder) {
    Boot();
    StartFromMenu("Expert");
    // Follows the tray's children from first to last and maps each back to its tile through the
    // placeholder, which gives the order on screen as creation orders.
    auto order = [this] {
        std::vector<int> numbers;
        for (const auto& child : automation.Find("Game/Canvas/SafeArea/Tray")->children())
            for (auto& tile : Game()->hiddenCells)
                if (tile->cellPlaceholder.Get() == child.get()) numbers.push_back(tile->creationOrder);
        return numbers;
    };
    std::vector<int> creation = order();
    Tap("Game/Canvas/SafeArea/TopBar/Sort");
    // Turns the creation orders into tile numbers, because the first tap sorts by number. Equal
    // numbers may stand in either order.
    std::vector<int> numbers;
    for (int id : order())
        for (auto& tile : Game()->hiddenCells)
            if (tile->creationOrder == id) numbers.push_back(tile->number);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    Tap("Game/Canvas/SafeArea/TopBar/Sort");
    EXPECT_EQ(order(), creation);
}

TEST_F(BoardViewTest, TappingASpotTwiceClearsTheSelectionAndAPredefinedCellIgnoresTaps) {
    Boot();
    StartFromMenu("Easy");
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 2u);
    CellController& a = *Game()->FindCell(spots[0])->cellController;
    CellController& b = *Game()->FindCell(spots[1])->cellController;
    Tap(SpotPath(spots[0]));
    EXPECT_TRUE(a.IsSelectionShown());
    Tap(SpotPath(spots[1]));
    EXPECT_FALSE(a.IsSelectionShown());
    EXPECT_TRUE(b.IsSelectionShown());
    // Tiles keep the guid of the selected spot. The first tile stands in for the tray here: it
    // must follow the selection to b and become empty when b is tapped again.
    CellInteraction& tile = *Game()->hiddenCells[0]->cellSlot->GetComponent<CellInteraction>();
    EXPECT_EQ(tile.selectedGUID, b.guid);
    Tap(SpotPath(spots[1]));
    EXPECT_FALSE(b.IsSelectionShown());
    EXPECT_TRUE(tile.selectedGUID.empty());
    for (auto& [pos, cell] : Game()->spawnedCells) {
        if (cell.isMarkedAsHiddenSpot) continue;
        Tap(SpotPath(pos));
        EXPECT_TRUE(tile.selectedGUID.empty());
        break;
    }
}

TEST_F(BoardViewTest, ALongFrameAddsOneSecondAtOnceAndTheRestLater) {
    Boot();
    StartFromMenu("Easy");
    GameTimerController& timer = *Game()->gameTimerController;
    int start = timer.time;
    // A frame adds at most one second to the clock and carries the remainder over. Of 2.5 seconds
    // one is counted and about 1.5 stay, so the tiny next frame is enough to add the second one.
    engine::Engine::Get().RunFrame(2.5);
    EXPECT_EQ(timer.time, start + 1);
    engine::Engine::Get().RunFrame(0.001);
    EXPECT_EQ(timer.time, start + 2);
    // Minutes do not roll over into hours: 6000 / 60 = 100.
    EXPECT_EQ(GameTimerController::TimeText(6000), "100:00");
}

// After a wrong endless answer the wave shows each placed tile right or wrong, the colouring that
// endless placements skip, and leaves every cell and tile where it was.
TEST_F(BoardViewTest, TheWaveAfterAnEndlessAnswerShowsEachPlacedTileRightOrWrongAndPutsAllBack) {
    Boot();
    // The largest layout, which has a cell at its centre for the wave to start from.
    State().savedMapIndex = CurrentMapSettings{14};
    State().gameType = GameType::NewEndless;
    // The map and game type are set before the load, so that the new scene starts with them.
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    automation.Seconds(0.6);
    ASSERT_TRUE(Game()->FindCell({6, 6}));
    std::vector<engine::Vector2> spots = HiddenSpots();
    size_t other = FirstOfAnotherSolution(spots);
    ASSERT_LT(other, spots.size());
    HiddenCell* a = RightTileFor(spots[0]);
    HiddenCell* b = RightTileFor(spots[other]);
    // The other spots take right tiles other than a and b, also where they share a's or b's number.
    auto rightOtherTile = [&](engine::Vector2 spot) -> HiddenCell& {
        for (auto& tile : Game()->hiddenCells)
            if (tile.get() != a && tile.get() != b && !tile->isPlaced && std::to_string(tile->number) == Game()->FindCell(spot)->text)
                return *tile;
        ADD_FAILURE() << "no right tile for " << BoardPositionText(spot);
        return *a;
    };
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*b));
    for (size_t i = 1; i < spots.size(); ++i) {
        Tap(SpotPath(spots[i]));
        Tap(TilePath(i == other ? *a : rightOtherTile(spots[i])));
    }
    automation.Seconds(0.6);
    for (auto& tile : Game()->hiddenCells) ASSERT_TRUE(tile->isPlaced) << tile->creationOrder;
    // Even the two swapped tiles look plain at this point, so any wrong colour seen later comes
    // from the wave.
    for (auto& tile : Game()->hiddenCells) ASSERT_EQ(FaceColour(*tile), Style(Cell::State::GuessNumber));
    std::vector<std::pair<engine::GameObject*, engine::Vector3>> resting;
    for (auto& [pos, cell] : Game()->spawnedCells) resting.emplace_back(cell.cellObject.Get(), cell.cellObject->transform().position());
    for (auto& tile : Game()->hiddenCells)
        resting.emplace_back(&tile->cellController->gameObject(), tile->cellController->transform().position());

    // Marks where the wave's messages begin, to keep numbers logged earlier out of the distances.
    size_t before = logs.size();
    EventBusSystem::EventBus::RaiseEvent<IGameControllerHandler>([](IGameControllerHandler& h) { h.OnWaveAnimation(true); });
    automation.Seconds(5);
    EXPECT_TRUE(Logged(engine::Format("[Animation] {0}", Game()->currentMatrixCount - 1)));
    // The targets go out ring by ring from the centre: their distances are logged in rising order.
    std::vector<float> distances;
    // A message made only of digits and dots is taken as a distance.
    for (size_t i = before; i < logs.size(); ++i)
        if (logs[i].message.find_first_not_of("0123456789.") == std::string::npos) distances.push_back(std::stof(logs[i].message));
    // One distance is expected for each cell and each tile, the same objects whose resting places
    // were recorded.
    EXPECT_EQ(distances.size(), resting.size());
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end()));
    for (auto& tile : Game()->hiddenCells) {
        bool wrong = tile.get() == a || tile.get() == b;
        EXPECT_EQ(FaceColour(*tile), Style(wrong ? Cell::State::GuessedWrong : Cell::State::GuessNumber));
    }
    for (auto& [object, position] : resting) {
        EXPECT_NEAR(object->transform().position().x, position.x, 0.01f) << object->name();
        EXPECT_NEAR(object->transform().position().y, position.y, 0.01f) << object->name();
    }
}

}  // namespace
