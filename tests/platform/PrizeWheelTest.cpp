/*
 * Covers the prize wheel in two parts: the static calculations that draw a piece, find its resting
 * angle and ease the turn, and a built wheel that is spun in a UI scene. A spin draws its piece at
 * the start and returns it, and the disc then has to come to rest with that piece under the
 * pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/AutomationDriver.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "platform/PrizeWheel.h"
#include "support/UiTest.h"

namespace {

using platform::PrizePiece;
using platform::PrizeWheel;

// The piece at index i has the amount i + 1, so a test can get from an index on the disc to the
// amount won. Pieces({6, 3}) gives the amounts 1 and 2.
std::vector<PrizePiece> Pieces(std::vector<int> weights) {
    std::vector<PrizePiece> pieces;
    for (size_t i = 0; i < weights.size(); ++i)
        pieces.push_back({static_cast<int>(i) + 1, std::to_string(i + 1), weights[i], engine::Color::Hex("#3B82F6")});
    return pieces;
}

TEST(PrizeWheelDraw, PiecesAreDrawnByWeightAndAWeightOfZeroNever) {
    std::vector<PrizePiece> pieces = Pieces({6, 3, 1, 0});
    // The fixed seed repeats the same draws in each run, so the tolerances below cannot fail by
    // chance.
    engine::RandomGenerator generator(1234);
    std::vector<int> counts(pieces.size());
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++counts[PrizeWheel::DrawPiece(pieces, generator)];
    // The weights add up to 10, so the first piece expects 6 / 10 = 0.6, or 12,000 of the 20,000
    // draws, give or take 400.
    EXPECT_NEAR(counts[0] / double(draws), 0.6, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.1, 0.02);
    EXPECT_EQ(counts[3], 0);
}

TEST(PrizeWheelDraw, TheRestingTurnPutsEachPieceUnderThePointer) {
    // Adding 720, two full turns, must not change the piece found, since a spun wheel's angle
    // grows past 360.
    for (size_t count : {2u, 5u, 8u})
        for (size_t index = 0; index < count; ++index)
            for (float offset : {-0.45f, 0.0f, 0.45f})
                EXPECT_EQ(PrizeWheel::PieceAt(count, PrizeWheel::RestingAngle(count, index, offset) + 720), index)
                    << count << " " << index << " " << offset;
}

TEST(PrizeWheelDraw, TheSpinEasesOutFromStartToRest) {
    EXPECT_FLOAT_EQ(PrizeWheel::EaseOut(0), 0);
    EXPECT_FLOAT_EQ(PrizeWheel::EaseOut(1), 1);
    // More than half the way is done after a quarter of the time, so the speed lies at the start.
    EXPECT_GT(PrizeWheel::EaseOut(0.25f), 0.5f);
    float last = 0;
    for (float t = 0.05f; t <= 1; t += 0.05f) {
        EXPECT_GT(PrizeWheel::EaseOut(t), last);
        last = PrizeWheel::EaseOut(t);
    }
}

class PrizeWheelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        build = [this](engine::GameObject& root) {
            wheel = &PrizeWheel::Build(Child(root, "Wheel", {800, 800}), Pieces({1, 1, 1, 1, 1, 1}), engine::Color::Hex("#FFFFFF"));
            wheel->spinSeconds = 4;
            wheel->onSpinStart = [this] { ++started; };
            wheel->onSpinEnd = [this](const PrizePiece& piece) { ended.push_back(piece.amount); };
        };
        // Loading comes after build is assigned, because build is what sets wheel.
        Load();
        driver.Frames(1);
    }
    engine::AutomationDriver automation;
    PrizeWheel* wheel = nullptr;
    int started = 0;
    std::vector<int> ended;
};

TEST_F(PrizeWheelTest, ASpinStartsAtOnceAndEndsOnTheDrawnPiece) {
    // Kept for the last check: a spin must not use up numbers of the global generator, or it would
    // shift the sequence for other code that draws from it.
    engine::RandomGenerator::State global = engine::Random::Global().GetState();
    const PrizePiece* piece = wheel->Spin();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_EQ(wheel->Spin(), nullptr) << "a spin while one runs does nothing";
    EXPECT_EQ(started, 1);

    driver.Seconds(2);
    float midway = wheel->Angle();
    EXPECT_GT(midway, 360.0f) << "the disc has turned";
    EXPECT_TRUE(ended.empty());
    // 2 + 2.1 = 4.1 s, just past the 4 s set for the spin.
    driver.Seconds(2.1);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(ended, std::vector<int>{piece->amount});
    EXPECT_EQ(static_cast<int>(PrizeWheel::PieceAt(6, wheel->Angle())) + 1, piece->amount);
    EXPECT_EQ(engine::Random::Global().GetState(), global);
}

TEST_F(PrizeWheelTest, TheLabelsStayUprightAndRideWithTheirPieces) {
    engine::GameObject* first = automation.Find("UI/Canvas/Wheel/Piece#1");
    ASSERT_NE(first, nullptr);
    engine::Vector2 before = engine::RectTransform::Of(*first).anchoredPosition();
    wheel->Spin();
    driver.Seconds(1);
    EXPECT_FLOAT_EQ(first->transform().rotation(), 0);
    engine::Vector2 after = engine::RectTransform::Of(*first).anchoredPosition();
    // The distance from the centre stays the same when a label moves on a circle: (0, 300) and
    // (300, 0) are both 300 away.
    EXPECT_NEAR(std::hypot(before.x, before.y), std::hypot(after.x, after.y), 0.5f);
}

}  // namespace
