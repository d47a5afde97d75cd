/*
 * Checks which box colliders overlap and when their handlers hear of it. The fixture loads a scene
 * with one board object, and its helpers put 100 x 100 boxes on it, each with a recorder that
 * writes entries and exits to a shared journal. A test moves, switches or destroys colliders, runs
 * frames through the driver and compares the journal with the exact sequence expected. Both sides
 * of a pair are told, so one overlap gives two lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kTiles = 8, kSpots = 9;

// Recorders are created by AddComponent without arguments, so they reach the list of the running
// test through this pointer. SetUp must set it before a collider can report.
std::vector<std::string>* journal = nullptr;

class TriggerRecorder : public Component, public ITriggerHandler2D {
public:
    std::function<void(BoxCollider2D&)> onEnter;

    void OnTriggerEnter2D(BoxCollider2D& other) override {
        journal->push_back(name() + " enter " + other.name());
        // Runs after the line is written, so the entry is on record even when the handler switches
        // colliders off.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(BoxCollider2D& other) override { journal->push_back(name() + " exit " + other.name()); }
};

class Physics2DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &events;
        // Set for each test, since an engine reset forgets the ignored layers, as a test below
        // shows.
        Physics2D::IgnoreLayerCollision(kTiles, kTiles);
        // The callback fills in the board while the scene is built. That has to be done by the end
        // of ApplyPending, because Make() uses the pointer unchecked.
        SceneManager::RegisterScene("Board", [this](Scene& s) { board = &s.CreateRoot("Board"); });
        SceneManager::LoadScene("Board", LoadSceneMode::Single);
        SceneManager::ApplyPending();
    }

    // The box is centred on the given position in the board's space, so two of them at the same
    // height overlap while their centres are less than 100 apart.
    BoxCollider2D& Make(const std::string& name, int layer, Vector3 at, bool trigger = false) {
        GameObject& o = board->CreateChild(name);
        o.transform().SetLocalPosition(at);
        auto& collider = o.AddComponent<BoxCollider2D>();
        collider.size = {100, 100};
        collider.isTrigger = trigger;
        collider.SetLayer(layer);
        o.AddComponent<TriggerRecorder>();
        return collider;
    }
    BoxCollider2D& Tile(const std::string& name, Vector3 at) { return Make(name, kTiles, at, true); }
    BoxCollider2D& Spot(const std::string& name, Vector3 at) { return Make(name, kSpots, at); }
    void MoveTo(BoxCollider2D& c, Vector3 at) { c.transform().SetLocalPosition(at); }

    GameObject* board = nullptr;
    std::vector<std::string> events;
};

TEST_F(Physics2DTest, EntersAndExitsComeInCreationOrder) {
    auto& a = Spot("A", {0, 0, 0});
    // A spans -50 to 50 and B 40 to 140. They overlap each other, yet stay silent because neither
    // is a trigger.
    auto& b = Spot("B", {90, 0, 0});
    auto& tile = Tile("T", {500, 0, 0});
    driver.Frames(1);
    EXPECT_TRUE(events.empty());
    MoveTo(tile, {45, 0, 0});
    // The tile now spans -5 to 95 and meets both spots. The second frame shows that a lasting
    // overlap is not reported again.
    driver.Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"A enter T", "T enter A", "B enter T", "T enter B"}));
    events.clear();
    // Spanning 100 to 200, the tile has left A but still covers part of B.
    MoveTo(tile, {150, 0, 0});
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"A exit T", "T exit A"}));
    events.clear();
    MoveTo(tile, {500, 0, 0});
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"B exit T", "T exit B"}));
    (void)a;
    (void)b;
}

TEST_F(Physics2DTest, OnlyLayersThatMeetAndPairsWithATriggerOverlap) {
    Tile("T1", {0, 0, 0});
    Tile("T2", {10, 0, 0});
    Spot("S1", {300, 0, 0});
    Spot("S2", {310, 0, 0});
    driver.Frames(1);
    EXPECT_TRUE(events.empty()) << "tiles do not meet tiles, spots are no triggers";
    Make("Other", 3, {0, 10, 0}, true);
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"T1 enter Other", "Other enter T1", "T2 enter Other", "Other enter T2"}));
    events.clear();
    // Ignoring a pair of layers also ends overlaps that already exist: two pairs, told on both
    // sides, make four exits.
    Physics2D::IgnoreLayerCollision(3, kTiles);
    // Asked with the layers swapped, as the setting holds in both directions.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kTiles, 3));
    driver.Frames(1);
    EXPECT_EQ(events.size(), 4u);
    Engine::Get().Reset();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kTiles, kTiles));
}

TEST_F(Physics2DTest, TheBoxFollowsOffsetAndLossyScaleAndTouchingEdgesDoNotCount) {
    auto& spot = Spot("S", {0, 0, 0});
    auto& tile = Tile("T", {100, 0, 0});  // edge to edge
    driver.Frames(1);
    EXPECT_TRUE(events.empty());
    // The tile's left edge moves from 50 to 45, which is 5 units inside the spot.
    tile.offset = {-5, 0};
    driver.Frames(1);
    EXPECT_EQ(events.size(), 2u);
    events.clear();
    // If the scale below changed the positions but not the sizes, the boxes would still overlap
    // and no exit would come.
    tile.offset = {};
    board->transform().SetLocalScale({0.5f, 0.5f, 1});  // both shrink: the centres are 50 apart, the boxes 50 wide
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"S exit T", "T exit S"}));
    EXPECT_EQ(spot.WorldRect(), (Rect{-25, -25, 50, 50}));
}

TEST_F(Physics2DTest, SwitchingAColliderOffEndsItsOverlapsAtOnce) {
    auto& spot = Spot("S", {0, 0, 0});
    auto& tile = Tile("T", {10, 0, 0});
    driver.Frames(1);
    events.clear();

    spot.SetEnabled(false);
    // Checked before another frame runs: the exits come from within SetEnabled itself, and the
    // next frame must not repeat them.
    EXPECT_EQ(events, (std::vector<std::string>{"S exit T", "T exit S"}));
    driver.Frames(1);
    EXPECT_EQ(events.size(), 2u);
    spot.SetEnabled(true);
    driver.Frames(1);
    events.clear();

    tile.gameObject().SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"S exit T", "T exit S"}));
    tile.gameObject().SetActive(true);
    driver.Frames(1);
    // Two exits from switching off and two fresh entries from switching on again.
    EXPECT_EQ(events.size(), 4u);
    events.clear();

    GameObject::Destroy(&spot.gameObject());
    driver.Frames(1);  // the destruction at the end of the frame ends the overlap
    EXPECT_EQ(events, (std::vector<std::string>{"S exit T", "T exit S"}));
    driver.Frames(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Physics2DTest, AnOverlapEndedByAHandlerIsNotReportedAgain) {
    auto& a = Spot("A", {0, 0, 0});
    auto& b = Spot("B", {20, 0, 0});
    auto& tile = Tile("T", {10, 0, 0});
    // The tile switches the second spot off on its first entry, before that spot's own entry is told.
    tile.gameObject().GetComponent<TriggerRecorder>()->onEnter = [&b](BoxCollider2D& other) {
        if (other.name() == "A") b.SetEnabled(false);
    };
    driver.Frames(3);
    // B's entry was never told, so no exit may follow for it either; the extra frames would show a
    // late one.
    EXPECT_EQ(events, (std::vector<std::string>{"A enter T", "T enter A"}));
    (void)a;
}

TEST_F(Physics2DTest, ADestroyedColliderComponentEndsItsOverlaps) {
    auto& spot = Spot("S", {0, 0, 0});
    Tile("T", {10, 0, 0});
    driver.Frames(1);
    events.clear();
    // Destroys the collider alone. Its object and recorder stay, and the recorder still hears the
    // exit.
    GameObject::Destroy(&spot);
    driver.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"S exit T", "T exit S"}));
}

// The process ends with a board still loaded: the scenes go at static destruction, after the
// overlap world's own statics would have gone, so a collider must not touch a destroyed world.
TEST_F(Physics2DTest, ExitingWithCollidersStillLoadedIsClean) {
    // This style runs the test binary afresh for the child process instead of continuing from a
    // bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the static destructors, so a crash among them would spoil the expected exit
    // code of 0.
    EXPECT_EXIT(
        {
            Tile("T", {0, 0, 0});
            Spot("S", {10, 0, 0});
            driver.Frames(1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
