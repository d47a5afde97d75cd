#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PixelImage.h"
#include "engine/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace platform {

// One piece of the prize wheel: what it pays, the text it shows, how likely it is and its colour.
struct PrizePiece {
    int amount = 0;
    std::string label;
    int weight = 1;
    engine::Color color;
};

// The prize wheel: a disc of pieces, clockwise from the top, under a pointer at the top. A spin
// draws its piece at once, weighted, from a generator of the wheel's own seeded from the clock (the
// global one, which boards rely on, is left alone), then turns the disc for `spinSeconds` of game
// time, easing out, and stops with that piece under the pointer.
class PrizeWheel : public engine::Component {
public:
    std::vector<PrizePiece> pieces;
    double spinSeconds = 5;
    int fullTurns = 5;
    std::function<void()> onSpinStart;
    std::function<void(const PrizePiece&)> onSpinEnd;

    // The disc, its labels, and a hub, filling `object`, which gets the wheel.
    static PrizeWheel& Build(engine::GameObject& object, std::vector<PrizePiece> pieces, engine::Color labelColor);

    // Draws the piece, runs the start callback and starts turning; null, and nothing else, while a
    // spin runs or without pieces.
    const PrizePiece* Spin();
    bool IsSpinning() const { return spinning; }
    // The disc's turn, counter-clockwise degrees.
    float Angle() const { return angle; }

    static size_t DrawPiece(const std::vector<PrizePiece>& pieces, engine::RandomGenerator& generator);
    // The turn at which piece `index` of `count` lies under the pointer, `offset` (-0.5 to 0.5) of a
    // piece from its middle.
    static float RestingAngle(size_t count, size_t index, float offset);
    // The piece under the pointer at a turn.
    static size_t PieceAt(size_t count, float angle);
    // Fast at first, slowing to rest: 0 at 0, 1 at 1.
    static float EaseOut(float t);
    static engine::PixelImage DrawDisc(const std::vector<PrizePiece>& pieces, int pixels);

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float degrees);

    engine::RandomGenerator generator;
    engine::Handle<engine::GameObject> disc;
    std::vector<engine::Handle<engine::RectTransform>> labels;
    float labelRadius = 0;
    float angle = 0;
    float from = 0;
    float to = 0;
    double elapsed = 0;
    bool spinning = false;
    size_t won = 0;
};

// The disc's picture, drawn once per renderer from the pieces.
class PrizeWheelDisc : public engine::Image {
public:
    std::vector<PrizePiece> pieces;
    void Draw(engine::UiDrawContext& context) override;
};

}  // namespace platform
