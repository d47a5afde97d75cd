/*
 * Draws medal and trophy pictures from vector shapes, chosen by name. Draw looks the name up in
 * the tables, Counters combined with kMetals for medals and Months for trophies, and paints the
 * matching entry; Names lists ids from the same tables, so the two agree. Shapes are laid out on a
 * square of 64 units with y growing downward and painted back to front, later layers covering
 * earlier ones.
 */
#include "progression/ProgressionPictures.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/Format.h"
#include "engine/VectorShapes.h"

namespace ProgressionPictures {

namespace {

using namespace engine::shapes;
using engine::Color;
using engine::PixelImage;
using V = engine::Vector2;

constexpr float kUnits = 64;
// Handed to each Paint call, so the layouts stay in units whatever kPixels is.
constexpr float kUnitsPerPixel = kUnits / kPixels;
constexpr float kPi = std::numbers::pi_v<float>;

// Angle 0 points right and, as y grows downward, -kPi / 2 points up.
V Polar(V centre, float radius, float angle) { return centre + V{std::cos(angle), std::sin(angle)} * radius; }

// Spokes from the centre, the first pointing up.
Shape Spokes(V centre, float length, float halfWidth, int count) {
    Shape spokes = Segment(centre, Polar(centre, length, -kPi / 2), halfWidth);
    // Spoke i is turned by i / count of a full circle: 8 spokes stand 45 degrees apart.
    for (int i = 1; i < count; ++i)
        spokes = Union({spokes, Segment(centre, Polar(centre, length, -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(count)), halfWidth)});
    return spokes;
}

// ---- Medals: a ribbon in the counter's colours, a disc of the tier's metal with the counter's sign.

struct Metal {
    const char* name;
    Color face, rim;
};

// The index is the tier, 0 to 3. DrawMedal gives the rays to tier 3 by number, so a metal inserted
// before the last would take them over.
const Metal kMetals[] = {
    {"bronze", Color::Hex("#D08A55"), Color::Hex("#8E5530")},
    {"silver", Color::Hex("#D5DCE6"), Color::Hex("#8592A3")},
    {"gold", Color::Hex("#F6C12E"), Color::Hex("#B07F06")},
    {"platinum", Color::Hex("#9FE4EC"), Color::Hex("#2F8F9C")},
};

// `name` is part of the picture's id, so renaming a counter changes the ids that Names lists and
// Draw accepts.
struct Counter {
    const char* name;
    Color ribbon, ribbonShade;
    std::function<Shape()> sign;  // centred on the disc at (32, 42)
};

const V kDisc{32, 42};

// Two tongues over a round foot, hollow inside.
Shape Flame() {
    // Only the outer outline is rounded; the hollow is cut afterwards and lets the metal face show
    // through.
    Shape outer = Rounded(Union({Circle({32, 47}, 7), Polygon({{25, 46}, {27, 39}, {30, 30}, {33.5f, 38}, {37.5f, 32.5f}, {39, 46}})}), 0.6f);
    Shape inner = Union({Circle({32, 49}, 3), Polygon({{29.1f, 48.3f}, {31, 42}, {34.9f, 48.3f}})});
    return Subtract(outer, inner);
}

const std::vector<Counter>& Counters() {
    static const std::vector<Counter> counters = {
        {"won", Color::Hex("#3D7BFD"), Color::Hex("#2A5BC7"),
         [] { return Union({Segment({24, 43}, {30, 49}, 2.8f), Segment({30, 49}, {41, 36}, 2.8f)}); }},
        {"started", Color::Hex("#22A06B"), Color::Hex("#167A50"),
         [] { return Rounded(Polygon({{28, 34}, {41, 42}, {28, 50}}), 1.5f); }},
        {"streak", Color::Hex("#F06A35"), Color::Hex("#C04A1C"), Flame},
    };
    return counters;
}

// `tier` must be an index into kMetals. The layers from back to front are rays, ribbon, disc,
// shine, notches and sign.
PixelImage DrawMedal(const Counter& counter, int tier) {
    const Metal& metal = kMetals[tier];
    PixelImage image(kPixels, kPixels);
    // The top tier shines out in rays.
    if (tier == 3) Paint(image, Subtract(Spokes(kDisc, 27, 1.8f, 16), Circle(kDisc, 19)), metal.face, kUnitsPerPixel);
    // The strips end at y 28 while the disc reaches up to 42 - 19 = 23, so painting the disc later
    // hides their lower ends. The second strip lies over this one where they cross.
    Paint(image, Polygon({{17, 3}, {28, 3}, {37, 28}, {26, 28}}), counter.ribbonShade, kUnitsPerPixel);
    Paint(image, Polygon({{36, 3}, {47, 3}, {38, 28}, {27, 28}}), counter.ribbon, kUnitsPerPixel);
    Paint(image, Circle(kDisc, 19), metal.rim, kUnitsPerPixel);
    Paint(image, Circle(kDisc, 15.5f), metal.face, kUnitsPerPixel);
    // A shine along the upper left of the face.
    Paint(image, Intersect(Ring(Circle(kDisc, 12.5f), 1.2f), Polygon({{14, 24}, {32, 24}, {14, 42}})), Color(1, 1, 1, 0.55f),
          kUnitsPerPixel);
    // One notch per tier below the sign.
    for (int i = 0; i <= tier; ++i) {
        // Centres the row of notches on x 32: tier 2 gives 27.5, 32 and 36.5.
        float x = 32 + (static_cast<float>(i) - static_cast<float>(tier) / 2) * 4.5f;
        Paint(image, Circle({x, 55}, 1.3f), metal.rim, kUnitsPerPixel);
    }
    Paint(image, counter.sign(), metal.rim, kUnitsPerPixel);
    return image;
}

// ---- Month trophies: a cup in the month's colour with its sign on the bowl.

struct Month {
    Color cup, shade;
    std::function<Shape()> sign;  // centred on the bowl at (32, 20), about 9 units across
};

const V kBowl{32, 20};

const std::vector<Month>& Months() {
    // Entry 0 is January; the ids count months from 1, so Draw subtracts one.
    static const std::vector<Month> months = {
        // January: a snowflake.
        {Color::Hex("#5AA9E6"), Color::Hex("#3A7FB8"), [] { return Spokes(kBowl, 8, 1.3f, 6); }},
        // February: a heart.
        {Color::Hex("#E5487D"), Color::Hex("#B02A5A"),
         [] { return Union({Circle({28.5f, 18}, 4), Circle({35.5f, 18}, 4), Polygon({{24.8f, 19.5f}, {39.2f, 19.5f}, {32, 27}})}); }},
        // March: a clover.
        {Color::Hex("#34A853"), Color::Hex("#217A3A"),
         [] { return Union({Circle({32, 15.5f}, 3.6f), Circle({28, 21}, 3.6f), Circle({36, 21}, 3.6f), Segment({32, 20}, {34, 28}, 1.1f)}); }},
        // April: a raindrop.
        {Color::Hex("#4C8DF0"), Color::Hex("#2E63B8"),
         [] { return Union({Circle({32, 22.5f}, 5), Polygon({{27.4f, 20.6f}, {32, 11}, {36.6f, 20.6f}})}); }},
        // May: a flower.
        {Color::Hex("#A66CFF"), Color::Hex("#7444C9"),
         [] {
             Shape petals = Circle(Polar(kBowl, 4.6f, -kPi / 2), 3);
             // Four more petals at steps of 72 degrees; the hole then cut in the middle shows the
             // cup's colour.
             for (int i = 1; i < 5; ++i) petals = Union({petals, Circle(Polar(kBowl, 4.6f, -kPi / 2 + 2 * kPi * static_cast<float>(i) / 5), 3)});
             return Subtract(petals, Circle(kBowl, 1.8f));
         }},
        // June: the sun.
        {Color::Hex("#F5B400"), Color::Hex("#B98500"),
         [] { return Union({Circle(kBowl, 4), Subtract(Spokes(kBowl, 8.5f, 1.1f, 8), Circle(kBowl, 5.8f))}); }},
        // July: a star.
        {Color::Hex("#FF8A3D"), Color::Hex("#C45E17"), [] { return Rounded(Star({32, 20.5f}, 8, 3.6f), 0.6f); }},
        // August: waves.
        {Color::Hex("#14B8A6"), Color::Hex("#0C8577"),
         [] {
             // The upper half of a ring on the left and the lower half of one on the right, each
             // kept by its box; `y` is the wave's middle height.
             auto wave = [](float y) {
                 return Intersect(Union({Ring(Circle({27.5f, y + 2.5f}, 3.2f), 1.1f), Ring(Circle({36.5f, y - 2.5f}, 3.2f), 1.1f)}),
                                  Union({Box({27.5f, y + 0.5f}, {4.5f, 2}), Box({36.5f, y - 0.5f}, {4.5f, 2})}));
             };
             return Union({wave(17), wave(24)});
         }},
        // September: a leaf.
        {Color::Hex("#D98E04"), Color::Hex("#9E6602"),
         [] {
             // Two equal circles with centres on opposite sides of the bowl's centre overlap in a
             // pointed lens; the thin segment cut out of it makes the vein.
             Shape leaf = Intersect(Circle({36.4f, 23.7f}, 10.25f), Circle({27.6f, 16.3f}, 10.25f));
             return Union({Subtract(leaf, Segment({27.5f, 25}, {36, 15}, 0.6f)), Segment({24.5f, 28.5f}, {28.5f, 24}, 1)});
         }},
        // October: the moon.
        {Color::Hex("#6366F1"), Color::Hex("#4043B8"),
         [] { return Union({Subtract(Circle(kBowl, 7), Circle({35.5f, 17}, 6)), Star({36.5f, 22}, 2.4f, 1)}); }},
        // November: an umbrella.
        {Color::Hex("#8D6E63"), Color::Hex("#5F463D"),
         [] {
             Shape canopy = Intersect(Circle({32, 21}, 8), Box({32, 17}, {8, 4}));
             // The hook is the lower half of a ring whose right side meets the stalk at x 32.
             Shape handle = Union({Segment({32, 21}, {32, 26.5f}, 1), Intersect(Ring(Circle({30, 26.5f}, 2), 1), Box({30, 28}, {3, 1.6f}))});
             return Union({canopy, handle});
         }},
        // December: a tree.
        {Color::Hex("#D93F3F"), Color::Hex("#A12626"),
         [] {
             return Union({Polygon({{32, 11}, {37, 17.5f}, {27, 17.5f}}), Polygon({{32, 14.5f}, {39, 23}, {25, 23}}),
                           Box({32, 25.5f}, {1.6f, 2.5f})});
         }},
    };
    return months;
}

PixelImage DrawTrophy(const Month& month) {
    PixelImage image(kPixels, kPixels);
    // The box keeps y 7 to 31 of the circle, which gives a flat brim and a rounded underside.
    Shape bowl = Intersect(Circle({32, 10}, 22), Box({32, 19}, {20, 12}));
    // Whole rings: the bowl, painted later, covers their inner parts and leaves the outer parts as
    // handles.
    Paint(image, Union({Ring(Circle({12.5f, 17}, 7), 2.6f), Ring(Circle({51.5f, 17}, 7), 2.6f)}), month.shade, kUnitsPerPixel);
    Paint(image, Union({Polygon({{28.5f, 31}, {35.5f, 31}, {34, 45}, {30, 45}}), Box({32, 48}, {10, 3.5f}, 1.5f),
                        Box({32, 56}, {15, 4.5f}, 2)}),
          month.shade, kUnitsPerPixel);
    Paint(image, bowl, month.cup, kUnitsPerPixel);
    Paint(image, Box({32, 56}, {11, 1.6f}, 0.8f), month.cup, kUnitsPerPixel);
    Paint(image, Intersect(Ring(Circle({32, 10}, 18), 1.2f), Polygon({{12, 10}, {24, 10}, {12, 28}})), Color(1, 1, 1, 0.5f),
          kUnitsPerPixel);
    Paint(image, month.sign(), Color(1, 1, 1, 1), kUnitsPerPixel);
    return image;
}

// Pads to two digits: 3 gives "trophy_2024_03", 11 gives "trophy_2024_11".
std::string TrophyName(int month) { return engine::Format("trophy_2024_{0}{1}", month < 10 ? "0" : "", month); }

}  // namespace

const std::vector<std::string>& Names() {
    // Built once, on the first call: three counters by four metals give 12 medal ids,
    // "medal_won_bronze" first, then come the 12 trophies.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Counter& counter : Counters())
            for (const Metal& metal : kMetals) all.push_back(std::string("medal_") + counter.name + "_" + metal.name);
        for (int m = 1; m <= static_cast<int>(Months().size()); ++m) all.push_back(TrophyName(m));
        return all;
    }();
    return names;
}

// Composes each id to compare and paints anew at every call, keeping no picture; an unknown name
// gives an empty image.
PixelImage Draw(std::string_view name) {
    for (const Counter& counter : Counters())
        for (int tier = 0; tier < static_cast<int>(std::size(kMetals)); ++tier)
            if (name == std::string("medal_") + counter.name + "_" + kMetals[tier].name) return DrawMedal(counter, tier);
    for (int m = 1; m <= static_cast<int>(Months().size()); ++m)
        if (name == TrophyName(m)) return DrawTrophy(Months()[m - 1]);
    return {};
}

}  // namespace ProgressionPictures
