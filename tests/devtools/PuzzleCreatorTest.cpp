/*
 * Drives the shape editor through its on-screen controls and checks what it holds, draws, posts
 * and logs. `Open` boots the game and loads the editor scene; taps then change the creator's
 * cells, and the tests read them back through its mask, its spawned cells and their labels. Cells
 * lie in one flat list where place (x, y) has index x * side + y, and the mask and the looks share
 * that order. The outcome of a post comes from another thread, so a test that needs it runs frames
 * until the log line turns up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "board/EquationEvaluator.h"
#include "devtools/PuzzleCreator.h"
#include "support/GameSceneTest.h"
#include "support/TestHttpServer.h"

namespace {

constexpr const char* kRoot = "PuzzleCreator/Canvas/SafeArea/";

// The editor scene opened after the start-up, as `equagrid --editor` opens it.
class PuzzleCreatorTest : public GameSceneTest {
protected:
    // The reference is good only while this scene stays loaded. After a relaunch the editor has to
    // be looked up again or, as the send test does, used through its control paths.
    PuzzleCreator& Open() {
        Boot();
        engine::SceneManager::LoadScene(scenes::PuzzleCreatorScene);
        automation.Frames(3);
        engine::GameObject* object = automation.Find("PuzzleCreator/Canvas/PuzzleCreator");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<PuzzleCreator>();
    }
    void Press(const std::string& control) { Tap(kRoot + control); }
    void TapCell(int x, int y) { Tap(engine::Format("{0}Grid/Cell_{1}_{2}", kRoot, x, y)); }
    std::string Text(const std::string& path) { return automation.Find(kRoot + path)->GetComponent<engine::Text>()->text; }

    // Copies the states, so a snapshot taken before an action can be compared with one taken after
    // it.
    static std::vector<Cell::State> Looks(const PuzzleCreator& creator) {
        std::vector<Cell::State> looks;
        for (const PuzzleCreator::Cell& cell : creator.SpawnedCells()) looks.push_back(cell.cellController.Get()->currentCellState);
        return looks;
    }
    // A fresh lattice at size n through the slider and the Create button.
    void CreateAt(PuzzleCreator& creator, int n) {
        // `n` counts every second place along a side, not the side itself, which comes to 2n - 1:
        // 3 for 2, 7 for 4, 9 for 5.
        creator.slider.Get()->SetValue(static_cast<float>(n));
        Press("Create");
    }
    // The texts of the shape forms the server received.
    static std::vector<std::string> Shapes(const std::vector<TestHttpServer::Request>& requests) {
        std::vector<std::string> shapes;
        for (const auto& request : requests) {
            auto fields = FormFields(request.body);
            EXPECT_EQ(fields.size(), 1u);
            EXPECT_EQ(fields.front().first, "entry.1602491618");
            shapes.push_back(fields.front().second);
        }
        return shapes;
    }
    // Frames until `done` holds, or ten seconds have passed: the form's answer comes from another thread.
    template <class Done>
    void FramesUntil(Done done) {
        // Passing the deadline ends the wait without failing the test, so the caller still has to
        // check the outcome.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            automation.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    int CountExactly(const std::string& message, engine::LogType type) const {
        // The whole message has to match, so "Not done! ..." is never counted as "Done!", and the
        // type keeps the success line apart from a warning with the same text.
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const Line& l) { return l.type == type && l.message == message; }));
    }
};

}  // namespace

// Every shipped shape shows as it is, each active place marked as fitting; the pager stops at both ends.
TEST_F(PuzzleCreatorTest, PagesThroughEveryShippedShapeWithEveryActivePlaceFitting) {
    PuzzleCreator& creator = Open();
    const std::vector<PuzzleSettings>& shapes = scenes::EditorData::Get().puzzles.puzzles;
    const int count = static_cast<int>(shapes.size());
    for (int page = 0; page < count; ++page) {
        // The scene opens on page 0, so the first round checks it without a press.
        if (page > 0) Press("Pager/Next");
        ASSERT_EQ(creator.currentPageIndex, page);
        EXPECT_EQ(Text("Pager/Page"), engine::Format("{0}/{1}", page + 1, count));
        EXPECT_EQ(creator.currentCount, shapes[page].Side());
        EXPECT_EQ(creator.CellMask(), shapes[page].cells) << "page " << page + 1;
        std::vector<Cell::State> looks = Looks(creator);
        for (size_t i = 0; i < looks.size(); ++i)
            if (shapes[page].cells[i]) {
                // An inactive place has no single look: it is Invisible at an odd-odd place of a
                // fresh lattice but GuessedWrong after a tap, so only active places are checked.
                EXPECT_EQ(looks[i], Cell::State::Predefined) << "page " << page + 1 << " place " << i;
            }
    }
    Press("Pager/Next");
    EXPECT_EQ(creator.currentPageIndex, count - 1);
    EXPECT_EQ(Text("Pager/Page"), engine::Format("{0}/{0}", count));
    for (int page = count - 1; page > 0; --page) Press("Pager/Previous");
    Press("Pager/Previous");
    EXPECT_EQ(creator.currentPageIndex, 0);
    EXPECT_EQ(Text("Pager/Page"), engine::Format("1/{0}", count));
}

TEST_F(PuzzleCreatorTest, CreateAtFourLaysOutASevenBySevenLatticeWithTheOddPlacesEmpty) {
    PuzzleCreator& creator = Open();
    CreateAt(creator, 4);
    EXPECT_EQ(Text("Size"), "4\n<size=18>Поля для угадывания</size>");
    ASSERT_EQ(creator.currentCount, 7);
    ASSERT_EQ(creator.SpawnedCells().size(), 49u);
    int active = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            const PuzzleCreator::Cell& cell = creator.SpawnedCells()[x * 7 + y];
            const bool empty = x % 2 == 1 && y % 2 == 1;
            EXPECT_EQ(cell.isActive, !empty);
            EXPECT_EQ(cell.cellController.Get()->currentCellState, empty ? Cell::State::Invisible : Cell::State::Predefined);
            EXPECT_EQ(cell.cellObject.Get()->name(), engine::Format("Cell_{0}_{1}", x, y));
            active += cell.isActive;
        }
    // 49 places less the 3 × 3 whose x and y are both 1, 3 or 5 leaves 40.
    EXPECT_EQ(active, 40);
    EXPECT_EQ(automation.Find(std::string(kRoot) + "Grid")->GetComponent<engine::GridLayoutGroup>()->constraintCount, 7);
}

// A tap takes a cell into the shape or out of it and redraws the marks; the deactivation redraws nothing.
TEST_F(PuzzleCreatorTest, ATapTogglesACellAndTheMarksFollowButDeactivatingChangesNoLook) {
    PuzzleCreator& creator = Open();
    CreateAt(creator, 5);
    const std::vector<Cell::State> before = Looks(creator);
    Press("DeactivateAll");
    // Size 5 gives a side of 9, hence 81 places.
    EXPECT_EQ(creator.CellMask(), std::vector<bool>(81, false));
    EXPECT_EQ(Looks(creator), before);

    // Five cells in a line have room for an equation such as a + b = c, so they count as fitting.
    // These taps also redraw the places that the deactivation left with their old looks, which is
    // why the rest now show GuessedWrong.
    for (int y = 2; y <= 6; ++y) TapCell(2, y);
    std::vector<Cell::State> looks = Looks(creator);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            EXPECT_EQ(looks[x * 9 + y], x == 2 && y >= 2 && y <= 6 ? Cell::State::Predefined : Cell::State::GuessedWrong)
                << x << "," << y;
    // Taking out 6 and then 5 leaves y from 2 to 4, too short for an equation, so cell 3 loses its
    // fitting mark though it was never tapped again.
    TapCell(2, 6);
    TapCell(2, 5);
    EXPECT_EQ(Looks(creator)[2 * 9 + 3], Cell::State::GuessedWrong) << "a run of three";
    EXPECT_FALSE(creator.CellMask()[2 * 9 + 6]);
}

// The mask goes out row by row as compact JSON, and "Done!" is logged only for a post that arrived.
TEST_F(PuzzleCreatorTest, SendPostsTheMaskToTheShapeFormAndSaysDoneOnlyOnSuccess) {
    TestHttpServer server(200);
    TestHttpServer failing(500);
    UseSettings(R"({"WebForms": {"ShapeSubmissionForm": ")" + server.Url("/formResponse") + R"("}})");
    PuzzleCreator& creator = Open();
    CreateAt(creator, 2);
    Press("Send");
    // Size 2 gives a 3 × 3 lattice, and only place 1 * 3 + 1 = 4 has both coordinates odd, so the
    // fifth value is the false one.
    const std::string centreOff = "[true,true,true,true,false,true,true,true,true]";
    EXPECT_EQ(Shapes(server.WaitFor(1)), (std::vector<std::string>{centreOff}));
    EXPECT_TRUE(Logged(centreOff));

    Press("DeactivateAll");
    Press("Send");
    const std::string allOff = "[false,false,false,false,false,false,false,false,false]";
    EXPECT_EQ(Shapes(server.WaitFor(2)), (std::vector<std::string>{centreOff, allOff}));
    // The server has both posts before the editor has necessarily heard back, so their arrival
    // doesn't yet mean that the log lines exist.
    FramesUntil([&] { return CountExactly("Done!", engine::LogType::Log) >= 2; });
    EXPECT_EQ(CountExactly("Done!", engine::LogType::Log), 2);

    UseSettings(R"({"WebForms": {"ShapeSubmissionForm": ")" + failing.Url("/formResponse") + R"("}})");
    // The game starts again to run with the new form address, and the editor scene has to be
    // loaded anew after it.
    Relaunch();
    engine::SceneManager::LoadScene(scenes::PuzzleCreatorScene);
    automation.Frames(3);
    Press("Send");
    failing.WaitFor(1);
    const std::string notDone = "Not done! ProtocolError the server answered HTTP 500";
    FramesUntil([&] { return CountExactly(notDone, engine::LogType::Warning) > 0; });
    EXPECT_EQ(CountExactly(notDone, engine::LogType::Warning), 1);
    // Still the two from before the relaunch: the refused post added no success line.
    EXPECT_EQ(CountExactly("Done!", engine::LogType::Log), 2);
}

// The fill of a shipped shape: every equation holds in its labels, each step is logged, and the
// status is coloured by the editor's own colours.
TEST_F(PuzzleCreatorTest, ATestFillShowsEveryEquationOfTheShapeFilledAndLogsEachStep) {
    PuzzleCreator& creator = Open();
    Press("Pager/Next");
    // Drops the lines of the start-up and the paging, so the ones checked below come from the
    // fill.
    logs.clear();
    Press("TestFill");

    // Lays out the same shape a second time, just to learn where its equations run; the values
    // themselves are read from the editor's cells.
    BoardGenerator shape{OperatorTable(creator.allowedOperatorsCount)};
    shape.LayOut(creator.currentCount, creator.CellMask());
    ASSERT_FALSE(shape.GetEquationsList().empty());
    int holding = 0;
    for (const BoardGenerator::Equation& equation : shape.GetEquationsList()) {
        std::string text;
        for (engine::Vector2 pos : equation) {
            const PuzzleCreator::Cell& cell = creator.SpawnedCells()[static_cast<int>(pos.x) * creator.currentCount + static_cast<int>(pos.y)];
            EXPECT_FALSE(cell.text.empty());
            EXPECT_EQ(cell.textLabel.Get()->text, cell.text);
            EquationEvaluator::AppendCellText(text, cell.text);
        }
        // The bool adds 0 or 1, so `holding` ends as the number of true equations.
        holding += EquationEvaluator::IsTrue(text);
    }
    const std::string status = Text("Status");
    // Listed in the order of `creator.repeats`, so the index found here also picks the expected
    // colour. An unknown status gives index 3, which the size check stops before it is used.
    const std::vector<std::string> texts{"Моментальная генерация", engine::Format("Повтор генерации ({0}/25)", creator.repeatCount),
                                         "Превышен лимит попыток генерации (> 25)"};
    const size_t kind = std::find(texts.begin(), texts.end(), status) - texts.begin();
    ASSERT_LT(kind, texts.size()) << status;
    EXPECT_EQ(automation.Find(std::string(kRoot) + "Status")->GetComponent<engine::Text>()->color, creator.repeats[kind].color);
    // A fill that ran past its 25 repeats may leave equations that don't hold, so the full count
    // is asked of the other two outcomes only.
    if (kind < 2) {
        EXPECT_EQ(holding, static_cast<int>(shape.GetEquationsList().size()));
    }

    auto any = [&](const std::string& prefix) {
        // A backward search from position 0 can match nowhere but at the start, so this asks
        // whether a line begins with the prefix.
        return std::any_of(logs.begin(), logs.end(), [&](const Line& l) { return l.message.rfind(prefix, 0) == 0; });
    };
    for (const char* prefix : {"Result: ", "> ", "Error equation part! ", "Repeated for "}) EXPECT_TRUE(any(prefix)) << prefix;
    // The fill is random, so the operator whose step gets logged can differ from run to run; one
    // of the four is enough.
    EXPECT_TRUE(any("[+] [Bug] ") || any("[-] [Bug] ") || any("[*] [Bug] ") || any("[:] [Bug] "));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
    // One press of Next from page 0 makes index 1 the shape on show.
    EXPECT_TRUE(creator.CellMask() == scenes::EditorData::Get().puzzles.puzzles[1].cells) << "the shape is not changed";
}

// Nothing seeds the editor's fill: fills in a row differ. A shape without an equation validates at once.
TEST_F(PuzzleCreatorTest, FillsInARowDifferAndAShapeWithoutEquationsFillsAtOnce) {
    PuzzleCreator& creator = Open();
    // A set keeps equal boards once: three identical fills would leave one entry, while two alike
    // by chance still leave two and pass.
    std::set<std::vector<std::string>> boards;
    for (int fill = 0; fill < 3; ++fill) {
        Press("TestFill");
        std::vector<std::string> texts;
        for (const PuzzleCreator::Cell& cell : creator.SpawnedCells()) texts.push_back(cell.text);
        boards.insert(texts);
    }
    EXPECT_GT(boards.size(), 1u);

    Press("DeactivateAll");
    // A single cell can't form an equation, so nothing can fail and no repeat is counted.
    TapCell(0, 0);
    Press("TestFill");
    EXPECT_EQ(Text("Status"), "Моментальная генерация");
    EXPECT_EQ(automation.Find(std::string(kRoot) + "Status")->GetComponent<engine::Text>()->color, creator.repeats[0].color);
    EXPECT_EQ(creator.repeatCount, 0);
}
