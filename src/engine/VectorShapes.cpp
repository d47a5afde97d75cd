/*
 * Builds shapes as closures from a point to a signed distance and fills them into an image. The
 * basic shapes capture their arguments by value, and the combining functions capture whole shapes,
 * so a finished Shape owns all it needs and can outlive its parts. Evaluating one calls down
 * through that nest. Paint does so once for each pixel, at its centre, and turns the distance into
 * coverage.
 */
#include "engine/VectorShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/ShapeDistance.h"

namespace engine::shapes {

namespace {
using V = Vector2;

float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Length(V a) { return std::sqrt(Dot(a, a)); }
}  // namespace

Shape Circle(V centre, float radius) {
    return [=](V p) { return Length(p - centre) - radius; };
}

Shape Box(V centre, V half, float radius) {
    return [=](V p) { return RoundedBoxDistance(p, centre, half, radius); };
}

Shape Segment(V a, V b, float halfWidth) {
    return [=](V p) {
        V pa = p - a, ba = b - a;
        // The nearest point's place along the line, held to 0..1 so that beyond an end the
        // distance is to that end, which makes it round. a and b must differ, as their squared
        // distance is the divisor.
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return Length(pa - ba * h) - halfWidth;
    };
}

// Needs at least one point, and neighbouring points must differ. Squared distances are compared
// and the root is taken once at the end.
Shape Polygon(std::vector<V> points) {
    return [points = std::move(points)](V p) {
        float best = Dot(p - points[0], p - points[0]);
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            V e = points[j] - points[i], w = p - points[i];
            V b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            best = std::min(best, Dot(b, b));
            // Even-odd test: each edge crossed at p's height on one side of p flips `inside`.
            // Pairing >= with < counts a vertex shared by two edges once.
            bool up = p.y >= points[i].y, down = p.y < points[j].y;
            bool left = e.x * w.y > e.y * w.x;
            if ((up && down && left) || (!up && !down && !left)) inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(best);
    };
}

Shape Star(V centre, float outer, float inner) {
    std::vector<V> points;
    for (int i = 0; i < 10; ++i) {
        // With y down, -pi/2 points up; ten steps of 36 degrees alternate outer and inner corners.
        float angle = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + V{std::cos(angle), std::sin(angle)} * r);
    }
    return Polygon(std::move(points));
}

Shape Union(std::initializer_list<Shape> shapes) {
    return [list = std::vector<Shape>(shapes)](V p) {
        // The list must hold at least one shape.
        float d = list[0](p);
        for (std::size_t i = 1; i < list.size(); ++i) d = std::min(d, list[i](p));
        return d;
    };
}

Shape Intersect(Shape a, Shape b) {
    return [=](V p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    // Negation turns the cut inside out. A point 3 inside `from` and 1 inside `cut` gives max(-3,
    // 1) = 1, so it is outside.
    return [=](V p) { return std::max(from(p), -cut(p)); };
}

Shape Ring(Shape shape, float halfWidth) {
    return [=](V p) { return std::abs(shape(p)) - halfWidth; };
}

Shape Rounded(Shape shape, float radius) {
    return [=](V p) { return shape(p) - radius; };
}

Shape MirrorX(Shape shape, float width) {
    return [=](V p) { return shape(V{width - p.x, p.y}); };
}

// `from` must lie outside the circle. The radius meets a tangent at a right angle, so distance 5
// and radius 3 give a reach of 4.
std::pair<V, V> Tangents(V from, V centre, float radius) {
    V d = centre - from;
    float distance = Length(d);
    float spread = std::asin(radius / distance);
    float base = std::atan2(d.y, d.x);
    float reach = std::sqrt(distance * distance - radius * radius);
    auto at = [&](float angle) { return from + V{std::cos(angle), std::sin(angle)} * reach; };
    return {at(base - spread), at(base + spread)};
}

void Paint(PixelImage& image, const Shape& shape, Color color, float unitsPerPixel) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            V p{(static_cast<float>(x) + 0.5f) * unitsPerPixel, (static_cast<float>(y) + 0.5f) * unitsPerPixel};
            // An edge through the pixel's centre gives 0.5; half a pixel further in gives 1, half
            // a pixel further out 0.
            float coverage = std::clamp(0.5f - shape(p) / unitsPerPixel, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            std::uint8_t* px = image.At(x, y);
            float srcA = coverage * color.a;
            float dstA = px[3] / 255.0f;
            float outA = srcA + dstA * (1 - srcA);
            // The image holds colour not multiplied by alpha, so both colours are weighted by
            // their alpha and divided by the resulting one. White at alpha 0.5 over opaque black
            // gives 128.
            auto mix = [&](float src, std::uint8_t dst) {
                float value = (src * srcA + dst / 255.0f * dstA * (1 - srcA)) / outA;
                return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
            };
            px[0] = mix(color.r, px[0]);
            px[1] = mix(color.g, px[1]);
            px[2] = mix(color.b, px[2]);
            px[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
        }
    }
}

}  // namespace engine::shapes
