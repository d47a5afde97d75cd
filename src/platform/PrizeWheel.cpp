#include "platform/PrizeWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/DateTime.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kDiscPixels = 1024;
const engine::Color kRim{1, 1, 1, 1};

float Wrap(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

std::string DiscId(const std::vector<PrizePiece>& pieces) {
    size_t hash = pieces.size();
    for (const PrizePiece& piece : pieces)
        hash = hash * 31 + static_cast<size_t>(piece.color.r * 255) * 65536 + static_cast<size_t>(piece.color.g * 255) * 256 +
               static_cast<size_t>(piece.color.b * 255);
    return "prize_wheel_" + std::to_string(hash);
}
}  // namespace

PrizeWheel& PrizeWheel::Build(engine::GameObject& object, std::vector<PrizePiece> pieces, engine::Color labelColor) {
    auto& wheel = object.AddComponent<PrizeWheel>();
    engine::RectTransform& area = engine::RectTransform::Of(object);
    float size = std::min(area.rect().width, area.rect().height);
    engine::GameObject& disc = engine::RectTransform::CreateChild(object, "Disc", {size, size}).gameObject();
    auto& picture = disc.AddComponent<PrizeWheelDisc>();
    picture.pieces = pieces;
    picture.raycastTarget = false;
    wheel.disc = &disc;
    wheel.labelRadius = size * 0.34f;
    for (size_t i = 0; i < pieces.size(); ++i) {
        engine::RectTransform& rect = engine::RectTransform::CreateChild(object, "Piece", {size * 0.2f, size * 0.1f});
        auto& label = rect.gameObject().AddComponent<engine::Text>();
        label.text = pieces[i].label;
        label.fontSize = size * 0.075f;
        label.bold = true;
        label.color = labelColor;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.raycastTarget = false;
        wheel.labels.emplace_back(&rect);
    }
    wheel.pieces = std::move(pieces);
    wheel.Turn(0);
    return wheel;
}

void PrizeWheel::Awake() {
    int64_t ticks = engine::DateTime::UtcNow().Ticks();
    generator.InitState(static_cast<int32_t>(ticks ^ (ticks >> 32)));
}

const PrizePiece* PrizeWheel::Spin() {
    if (spinning || pieces.empty()) return nullptr;
    won = DrawPiece(pieces, generator);
    float offset = generator.Range(-0.3f, 0.3f);
    from = angle;
    to = from + 360.0f * static_cast<float>(fullTurns) + Wrap(RestingAngle(pieces.size(), won, offset) - from);
    elapsed = 0;
    spinning = true;
    if (onSpinStart) onSpinStart();
    return &pieces[won];
}

void PrizeWheel::Update() {
    if (!spinning) return;
    elapsed += engine::Time::deltaTime();
    float t = spinSeconds > 0 ? static_cast<float>(std::min(elapsed / spinSeconds, 1.0)) : 1.0f;
    Turn(from + (to - from) * EaseOut(t));
    if (t < 1) return;
    spinning = false;
    Turn(Wrap(to));
    if (onSpinEnd) onSpinEnd(pieces[won]);
}

void PrizeWheel::Turn(float degrees) {
    angle = degrees;
    if (engine::GameObject* shown = disc.Get()) shown->transform().SetLocalRotation(degrees);
    const float piece = 360.0f / static_cast<float>(std::max<size_t>(labels.size(), 1));
    for (size_t i = 0; i < labels.size(); ++i) {
        // Labels stay upright and ride with the middle of their pieces.
        float clockwise = (static_cast<float>(i) + 0.5f) * piece - degrees;
        float radians = clockwise * kPi / 180;
        if (engine::RectTransform* label = labels[i].Get())
            label->SetAnchoredPosition({labelRadius * std::sin(radians), labelRadius * std::cos(radians)});
    }
}

size_t PrizeWheel::DrawPiece(const std::vector<PrizePiece>& pieces, engine::RandomGenerator& generator) {
    int total = 0;
    for (const PrizePiece& piece : pieces) total += std::max(piece.weight, 0);
    if (total <= 0) return 0;
    int draw = generator.Range(0, total);
    for (size_t i = 0; i < pieces.size(); ++i) {
        draw -= std::max(pieces[i].weight, 0);
        if (draw < 0) return i;
    }
    return pieces.size() - 1;
}

float PrizeWheel::RestingAngle(size_t count, size_t index, float offset) {
    float piece = 360.0f / static_cast<float>(count);
    return Wrap((static_cast<float>(index) + 0.5f + offset) * piece);
}

size_t PrizeWheel::PieceAt(size_t count, float turn) {
    float piece = 360.0f / static_cast<float>(count);
    return std::min(static_cast<size_t>(Wrap(turn) / piece), count - 1);
}

float PrizeWheel::EaseOut(float t) {
    float rest = 1 - std::clamp(t, 0.0f, 1.0f);
    return 1 - rest * rest * rest;
}

engine::PixelImage PrizeWheel::DrawDisc(const std::vector<PrizePiece>& pieces, int pixels) {
    engine::PixelImage image(pixels, pixels);
    const float centre = pixels / 2.0f, radius = pixels / 2.0f - 2, rim = pixels * 0.025f, hub = pixels * 0.07f;
    const float piece = 2 * kPi / static_cast<float>(std::max<size_t>(pieces.size(), 1));
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            float distance = std::sqrt(dx * dx + dy * dy);
            float coverage = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // Clockwise from the top.
            float turn = std::atan2(dx, -dy);
            if (turn < 0) turn += 2 * kPi;
            size_t index = std::min(static_cast<size_t>(turn / piece), pieces.size() - 1);
            float toEdge = std::min(turn - index * piece, (index + 1) * piece - turn) * distance;
            engine::Color colour = pieces.empty() ? kRim : pieces[index].color;
            if (distance > radius - rim || distance < hub || toEdge < pixels * 0.004f) colour = kRim;
            std::uint8_t* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(colour.r * 255);
            p[1] = static_cast<std::uint8_t>(colour.g * 255);
            p[2] = static_cast<std::uint8_t>(colour.b * 255);
            p[3] = static_cast<std::uint8_t>(coverage * colour.a * 255);
        }
    }
    return image;
}

void PrizeWheelDisc::Draw(engine::UiDrawContext& context) {
    if (sprite.empty()) sprite = DiscId(pieces);
    engine::SpriteRegistry& sprites = context.renderer.Sprites();
    if (!sprites.Find(sprite)) sprites.Add(sprite, PrizeWheel::DrawDisc(pieces, kDiscPixels));
    Image::Draw(context);
}

}  // namespace platform
