/*
 * Drives a demo scene through AutomationDriver and checks its answers, the state of the scene and
 * the number of frames spent. The fixture shows the scene on a screen of half its reference size,
 * so expected pixel values are half the scene's units. Some tests call Tap, Drag and Tree
 * directly; others send text commands through Execute, or a whole script through Run, and read the
 * JSON answers. Many results are read from the scene's status label, which reports clicks and
 * drops.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <sstream>

#include "engine/Accelerometer.h"
#include "engine/Application.h"
#include "engine/AutomationDriver.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/DemoScene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Gives each test a newly loaded demo scene that has already run one frame. Tests that count
// frames therefore read Time::frameCount first and compare differences.
class AutomationDriverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetScreenSize({540, 960});
        demo::LoadDemoScene();
        automation.Frames(1);
    }
    void TearDown() override {
        Application::Reset();
        EngineTest::TearDown();
    }
    std::string TextAt(const std::string& path) {
        GameObject* o = automation.Find(path);
        // An object that is missing or has no Text gives a string that no expectation uses, so the
        // comparison fails with a readable message instead of a null access.
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<none>";
    }
    // The result points into `tree`, so it is valid only while that vector lives unchanged. Null
    // means that no entry has exactly this path.
    const AutomationDriver::ObjectInfo* Entry(const std::vector<AutomationDriver::ObjectInfo>& tree, const std::string& path) {
        for (auto& e : tree)
            if (e.path == path) return &e;
        return nullptr;
    }
    AutomationDriver automation;
};

TEST_F(AutomationDriverTest, TreeListsEveryObjectWithUniquePaths) {
    auto tree = automation.Tree();
    ASSERT_NE(Entry(tree, "Demo/Canvas/List/Content/Row#1/Label"), nullptr);
    ASSERT_NE(Entry(tree, "Demo/Canvas/List/Content/Row#20"), nullptr);
    // Siblings that share a name are numbered from 1, and the bare name is then not listed, since
    // it would be ambiguous.
    EXPECT_EQ(Entry(tree, "Demo/Canvas/List/Content/Row"), nullptr);
    EXPECT_EQ(Entry(tree, "Demo/Canvas/List/Content/Row#3/Label")->text, "Row 3");
    const auto* play = Entry(tree, "Demo/Canvas/PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->components, (std::vector<std::string>{"RectTransform", "Image", "Shadow", "Button"}));
    EXPECT_FALSE(play->text.has_value());
    EXPECT_TRUE(play->interactable);
    // 600 x 132 units centred at (0, 700), in a window of half the reference size.
    EXPECT_EQ(play->rect, (Rect{120, 97, 300, 66}));
    EXPECT_FALSE(Entry(tree, "Demo/Canvas/Locked/Button")->interactable);
    // The paths work both ways: looking up any listed path leads back to the very object it was
    // listed for.
    for (auto& e : tree) EXPECT_EQ(automation.Find(e.path), e.object) << e.path;
}

TEST_F(AutomationDriverTest, TapsGoThroughTheHitTest) {
    std::string error;
    EXPECT_TRUE(automation.Tap("Demo/Canvas/PlayButton", error)) << error;
    // The label is no button itself, yet a tap on it counts as a click on the button around it,
    // which makes the second click.
    EXPECT_TRUE(automation.Tap("Demo/Canvas/PlayButton/Label", error)) << error;
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Clicks: 2");

    EXPECT_FALSE(automation.Tap("Demo/Canvas/Covered", error));
    EXPECT_EQ(error, "The pointer at (460, 200) finds Demo/Canvas/Blocker, not Demo/Canvas/Covered");
    EXPECT_FALSE(automation.Tap("Demo/Canvas/Locked/Button", error));
    EXPECT_EQ(error, "Demo/Canvas/Locked/Button is not interactable");
    // The two refused taps must not have reached a button, so the count stays at 2.
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Clicks: 2");

    EXPECT_FALSE(automation.Tap("Demo/Canvas/Nothing", error));
    // The message names the first part of the path that fails and the parent in which it was
    // sought.
    EXPECT_EQ(error, "'Demo/Canvas' has no object 'Nothing'");
    EXPECT_FALSE(automation.Tap("Elsewhere/Canvas", error));
    EXPECT_EQ(error, "No loaded scene is called 'Elsewhere'");
}

TEST_F(AutomationDriverTest, DragCarriesTheTileOntoTheSpotThroughTheColliders) {
    std::string error;
    GameObject& tile = *automation.Find("Demo/Canvas/Tile");
    Vector3 home = tile.transform().position();
    EXPECT_TRUE(automation.Drag("Demo/Canvas/Tile", "Demo/Canvas/Spot", error)) << error;
    // Gives the tile time to come to rest, since its position is then compared exactly.
    automation.Seconds(0.3);
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Placed on Spot");
    EXPECT_EQ(tile.transform().position(), automation.Find("Demo/Canvas/Spot")->transform().position());
    // The title takes no tiles, so a drop there sends the tile back to where it started.
    EXPECT_TRUE(automation.Drag("Demo/Canvas/Tile", "Demo/Canvas/Title", error)) << error;
    automation.Seconds(0.3);
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Back in the tray");
    EXPECT_EQ(tile.transform().position(), home);
}

TEST_F(AutomationDriverTest, ADragHeldMidwayIsPressMoveAndRelease) {
    GameObject& tile = *automation.Find("Demo/Canvas/Tile");
    Vector3 spot = automation.Find("Demo/Canvas/Spot")->transform().position();
    long long before = Time::frameCount();
    EXPECT_EQ(automation.Execute("press Demo/Canvas/Tile"), "{\"ok\":true}");
    EXPECT_EQ(automation.Execute("move Demo/Canvas/Spot"), "{\"ok\":true}");
    // Held over the spot: the tile follows the pointer and nothing is dropped yet.
    EXPECT_EQ(tile.transform().position(), spot);
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Clicks: 0");
    // Leaving the spot and coming back must not matter: only the place of the release decides the
    // drop.
    EXPECT_EQ(automation.Execute("move Demo/Canvas/Title"), "{\"ok\":true}");
    EXPECT_EQ(automation.Execute("move Demo/Canvas/Spot"), "{\"ok\":true}");
    EXPECT_EQ(automation.Execute("release"), "{\"ok\":true}");
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Placed on Spot");
    EXPECT_EQ(Time::frameCount() - before, 1 + 3 * 6 + 1) << "a frame to press, six a move, one to release";
}

TEST_F(AutomationDriverTest, HeldPointerCommandsRefuseWhatTheyCannotDo) {
    // The order matters, because the cases share one driver. No pointer is held until "press
    // Demo/Canvas/Tile" succeeds, and it then stays held until the last case. An empty message
    // stands for a command that succeeds. Malformed commands get the message about their arguments
    // even while no pointer is held, so arguments are checked first.
    const std::pair<const char*, const char*> cases[] = {
        {"release", "No pointer is held: 'press' an object first"},
        {"move Demo/Canvas/Spot", "No pointer is held: 'press' an object first"},
        {"press Demo/Canvas/Nothing", "'Demo/Canvas' has no object 'Nothing'"},
        {"press", "'press' needs one object path"},
        {"move Demo/Canvas/Spot Demo/Canvas/Tile", "'move' needs one object path"},
        {"release now", "'release' takes nothing after it"},
        {"press Demo/Canvas/Tile", ""},
        {"press Demo/Canvas/Spot", "The pointer is still held: 'release' it first"},
        {"tap Demo/Canvas/PlayButton", "The pointer is still held: 'release' it first"},
        {"move Demo/Canvas/Nothing", "'Demo/Canvas' has no object 'Nothing'"},
        {"release", ""},
    };
    for (auto [command, error] : cases) {
        nlohmann::json answer = nlohmann::json::parse(automation.Execute(command));
        // `*error == 0` is true for the empty string, that is, for the two commands expected to
        // succeed.
        EXPECT_EQ(answer["ok"], *error == 0) << command;
        EXPECT_EQ(answer.value("error", ""), error) << command;
    }
    // The refused move left the pointer on the tile's own place, so the release dropped it outside
    // the spot.
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Back in the tray");
}

TEST_F(AutomationDriverTest, FramesAndSecondsRefuseCountsThatCannotBeRun) {
    long long before = Time::frameCount();
    // The limit is the largest 32-bit int. Seconds are turned into frames at 60 a second, so their
    // limit is 2147483647 / 60, rounded down to 35791394.
    const std::string frames = "'frames' needs one whole number of frames from 0 to 2147483647";
    const std::string seconds = "'seconds' needs one number of seconds from 0 to 35791394";
    const std::pair<const char*, const std::string*> cases[] = {
        {"seconds inf", &seconds}, {"seconds nan", &seconds}, {"seconds 1e8", &seconds}, {"seconds -0.5", &seconds},
        {"seconds", &seconds},     {"frames nan", &frames},   {"frames inf", &frames},   {"frames 1e10", &frames},
        {"frames 2.5", &frames},   {"frames 3 4", &frames},
    };
    for (auto [command, error] : cases) {
        nlohmann::json answer = nlohmann::json::parse(automation.Execute(command));
        EXPECT_FALSE(answer["ok"]) << command;
        EXPECT_EQ(answer.value("error", ""), *error) << command;
    }
    EXPECT_EQ(Time::frameCount(), before) << "nothing ran";
    EXPECT_EQ(automation.Execute("seconds 0.05"), "{\"ok\":true}");
    // The number may be written with an exponent as long as its value is whole: 1e1 is 10 frames,
    // while 2.5 is refused above. The 0.05 seconds before it make 3 frames.
    EXPECT_EQ(automation.Execute("frames 1e1"), "{\"ok\":true}");
    EXPECT_EQ(Time::frameCount() - before, 3 + 10);
}

TEST_F(AutomationDriverTest, DraggingTheListScrollsIt) {
    std::string error;
    Rect before = AutomationDriver::ScreenRect(*automation.Find("Demo/Canvas/List/Content/Row#1"));
    EXPECT_TRUE(automation.Drag("Demo/Canvas/List/Content/Row#3", "Demo/Canvas/List/Content/Row#1", error)) << error;
    Rect after = AutomationDriver::ScreenRect(*automation.Find("Demo/Canvas/List/Content/Row#1"));
    // The drag covers two rows of 112 units, which is 224 units or 112 pixels at half size. Screen
    // y grows downwards, so a list pulled up gives -112.
    EXPECT_NEAR(after.y - before.y, -(2 * 112) / 2.0f, 0.5f);
}

TEST_F(AutomationDriverTest, CommandsAnswerOneJsonLineEachAndErrorsDoNotStopIt) {
    std::istringstream in(
        "frames 2\nseconds 0.5\ntree\ntap Demo/Canvas/PlayButton\nfly away\nframes -1\ntap\nkey back\nkey home\n"
        "screenshot /nonexistent/x.png\nquit\nframes 1\n");
    std::ostringstream out;
    long long before = Time::frameCount();
    automation.Run(in, out);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    // The script has twelve commands. The one after "quit" must get no answer, and the failed ones
    // before it must not end the run.
    ASSERT_EQ(answers.size(), 11u) << "nothing after quit";
    std::vector<bool> ok;
    for (auto& a : answers) ok.push_back(a["ok"].get<bool>());
    EXPECT_EQ(ok, (std::vector<bool>{true, true, true, true, false, false, false, true, false, false, true}));
    EXPECT_EQ(answers[4]["error"], "Unknown command 'fly'");
    EXPECT_EQ(answers[5]["error"], "'frames' needs one whole number of frames from 0 to 2147483647");
    EXPECT_EQ(answers[8]["error"], "'key' knows 'key back', 'key up' and 'key down'");
    // Compares the raw text, because the parsed answers do not show line breaks or the order of
    // keys. A plain answer is 11 characters and a line break, so the second starts at 12.
    EXPECT_EQ(out.str().substr(0, 22), "{\"ok\":true}\n{\"ok\":true");
    // The search for a line break starts inside the second answer, so the position after it is the
    // start of the third, the answer to "tree".
    EXPECT_EQ(out.str().find("{\"ok\":true,\"objects\":["), out.str().find('\n', 12) + 1);
    auto& objects = answers[2]["objects"];
    EXPECT_EQ(objects[0]["path"], "Demo/Canvas");
    EXPECT_EQ(objects[0]["rect"], nlohmann::json::parse("[0.0, 0.0, 540.0, 960.0]"));
    EXPECT_EQ(TextAt("Demo/Canvas/Status"), "Clicks: 1");
    // 2 frames, 30 for half a second, 2 for the tap and 1 for the back key.
    EXPECT_EQ(Time::frameCount() - before, 35);
}

TEST_F(AutomationDriverTest, TreeGivesEachGraphicsColourAndEachLabelsFitAndDrawnLines) {
    nlohmann::json answer = nlohmann::json::parse(automation.Execute("tree"));
    std::map<std::string, nlohmann::json> byPath;
    // Keyed by path, so that the checks below do not depend on the order of the objects.
    for (auto& o : answer["objects"]) byPath[o["path"]] = o;
    EXPECT_EQ(byPath["Demo/Canvas/PlayButton"]["color"], "#3D7BFD");
    EXPECT_EQ(byPath["Demo/Canvas/Blocker"]["color"], "#1F29374D") << "a translucent colour keeps its alpha";
    EXPECT_FALSE(byPath["Demo/Canvas/PlayButton"].contains("fits")) << "no label";
    EXPECT_FALSE(byPath["Demo/Canvas"].contains("color")) << "no graphic";

    // "Play" at 44 units, centred in 600 x 132 units drawn at half size from (120, 97).
    const nlohmann::json& play = byPath["Demo/Canvas/PlayButton/Label"];
    EXPECT_EQ(play["color"], "#FFFFFF");
    EXPECT_TRUE(play["fits"]);
    std::vector<float> drawn = play["drawnRect"];
    ASSERT_EQ(drawn.size(), 4u);
    // The middle of the drawn text must match the middle of the button, (270, 130), whatever the
    // exact width of the glyphs is.
    EXPECT_NEAR(drawn[0] + drawn[2] / 2, 120 + 150, 0.5f) << "centred across";
    EXPECT_NEAR(drawn[1] + drawn[3] / 2, 97 + 33, 0.5f) << "centred down";
    EXPECT_GT(drawn[2], 20);
    EXPECT_LT(drawn[2], 150);
    EXPECT_GT(drawn[3], 15);

    // Too long for its one line, the label overflows its rectangle.
    Text& title = *automation.Find("Demo/Canvas/Title/Label")->GetComponent<Text>();
    // Without wrapping, the 80 letters stay on one line and have to run past the sides. The tree
    // is read straight after the change, so it must measure the new text.
    title.wrapping = false;
    title.text = std::string(80, 'W');
    auto tree = automation.Tree();
    EXPECT_FALSE(*Entry(tree, "Demo/Canvas/Title/Label")->fits);
    EXPECT_GT(Entry(tree, "Demo/Canvas/Title/Label")->drawnRect->width, Entry(tree, "Demo/Canvas/Title/Label")->rect.width);
}

TEST_F(AutomationDriverTest, TypeWritesIntoTheFocusedFieldAndKeysAndAccelStandInForThePhones) {
    EXPECT_EQ(automation.Execute("type Ann"),
              "{\"ok\":false,\"error\":\"No text field has the focus: tap one first\"}");
    std::string error;
    ASSERT_TRUE(automation.Tap("Demo/Canvas/NameField", error)) << error;
    EXPECT_EQ(automation.Execute("type Ann  Lee\\n\\\\x\\q"), "{\"ok\":true}");
    EXPECT_EQ(automation.Find("Demo/Canvas/NameField")->GetComponent<InputField>()->text(), "Ann  Lee\n\\x\\q");
    EXPECT_EQ(automation.Execute("type"), "{\"ok\":false,\"error\":\"'type' needs the text to type after it\"}");

    EXPECT_EQ(automation.Execute("key up"), "{\"ok\":true}");
    EXPECT_TRUE(EventSystem::GetKeyDown(KeyCode::UpArrow)) << "the frame it ran saw the press";
    EXPECT_EQ(automation.Execute("key down"), "{\"ok\":true}");
    EXPECT_TRUE(EventSystem::GetKeyDown(KeyCode::DownArrow));
    // A key counts as pressed down only for the frame of its own command, so the earlier up key is
    // gone by now.
    EXPECT_FALSE(EventSystem::GetKeyDown(KeyCode::UpArrow));

    EXPECT_EQ(Accelerometer::acceleration(), Accelerometer::kAtRest);
    EXPECT_EQ(automation.Execute("accel 0.5 -2 1.25"), "{\"ok\":true}");
    // These three values have exact float forms, so they can be compared without a tolerance.
    EXPECT_EQ(Accelerometer::acceleration(), (Vector3{0.5f, -2, 1.25f}));
    // Each refused command begins with 1 and 2, so a driver that stored numbers before checking
    // the whole line would change the reading tested below.
    for (const char* wrong : {"accel 1 2", "accel 1 2 x", "accel 1 2 nan", "accel 1 2 3 4"})
        EXPECT_EQ(automation.Execute(wrong),
                  "{\"ok\":false,\"error\":\"'accel' needs three numbers: the acceleration in g along x, y and z\"}")
            << wrong;
    EXPECT_EQ(Accelerometer::acceleration(), (Vector3{0.5f, -2, 1.25f})) << "a refused reading changes nothing";
}

}  // namespace
