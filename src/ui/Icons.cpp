/*
 * Draws icons, flags and medals by name from vector shapes. Three tables pair each name with a
 * function that builds a shape or a stack of coloured layers; Draw searches them in the order
 * icons, flags, pictures and paints the first match, and Names lists them in that same order.
 * Coordinates are in grid units with y growing downwards, and a box is given by its centre and
 * half extents. Layers are painted in list order, so a later one covers those before it.
 */
#include "ui/Icons.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "engine/VectorShapes.h"

namespace Icons {

namespace {

using namespace engine::shapes;
using engine::Color;
using engine::PixelImage;
using V = engine::Vector2;

// Pictures are designed on a 64-unit grid.
constexpr float kUnitsPerIcon = 64;

// Smaller radii and a higher tip give the heart's inside for the outline.
Shape HeartShape(float radius = 12, float tipY = 54) {
    // Two circles make the lobes and the polygon fills the space down to the tip. Its outer
    // corners are the points where lines from the tip touch the circles, so the sides run into the
    // lobes without a kink. The tip has to lie outside both circles for such lines to exist.
    V left{21, 24}, right{43, 24}, tip{32, tipY};
    V outerLeft = Tangents(tip, left, radius).first;
    V outerRight = Tangents(tip, right, radius).second;
    return Union({Circle(left, radius), Circle(right, radius), Polygon({tip, outerLeft, left, right, outerRight})});
}

Shape Speaker() {
    // Shared by the two sound icons. It ends at x 31, which leaves the right half of the grid for
    // the waves or the cross.
    return Union({Box({15, 32}, {6, 8}, 1.5f), Polygon({{15, 24}, {31, 11}, {31, 53}, {15, 40}})});
}

const V kCentre{32, 32};

// One-colour icons on the 64-unit grid.
const std::vector<std::pair<std::string, std::function<Shape()>>>& SimpleIcons() {
    // Built at the first call and kept for the life of the process, so the returned reference
    // stays valid. The table holds functions, so a shape is built only when its picture is drawn.
    static const std::vector<std::pair<std::string, std::function<Shape()>>> icons = {
        {"coin", [] {
             // The ring and the star are cut out of the disc, not painted on it, so whatever lies
             // behind the icon shows through them.
             return Subtract(Circle(kCentre, 28), Union({Ring(Circle(kCentre, 21), 2.5f), Star({32, 33}, 12, 5.5f)}));
         }},
        // The glow that turns behind a won coin: wedges from the centre to the edge.
        {"rays", [] {
             // A tiny disc gives the union something to start from and covers the point where the
             // wedges meet.
             Shape rays = Circle(kCentre, 0.5f);
             constexpr int kRays = 12;
             // Half a ray is 7.5 degrees, so a ray spans 15 of the 30 degrees between two rays and
             // the gaps are as wide as the rays.
             constexpr float kHalfWidth = std::numbers::pi_v<float> / 24;
             for (int i = 0; i < kRays; ++i) {
                 float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kRays;
                 V left = kCentre + V{std::cos(angle - kHalfWidth), std::sin(angle - kHalfWidth)} * 32;
                 V right = kCentre + V{std::cos(angle + kHalfWidth), std::sin(angle + kHalfWidth)} * 32;
                 rays = Union({rays, Polygon({kCentre, left, right})});
             }
             return rays;
         }},
        {"hint", [] {
             Shape glass = Union({Circle({32, 25}, 17), Polygon({{21, 32}, {43, 32}, {39, 44}, {25, 44}})});
             return Union({Subtract(glass, Segment({23, 23}, {27, 15}, 2.2f)), Box({32, 50}, {7, 2.2f}, 2),
                           Box({32, 56}, {5, 2}, 2)});
         }},
        {"heart", [] { return HeartShape(); }},
        {"heart_outline", [] {
             // The rim is 12 - 7 = 5 units around the lobes. The inner tip is raised by more, 54 -
             // 46.5 = 7.5, because the sides slant: measured across them that is again about 5.
             return Subtract(HeartShape(), HeartShape(7, 46.5f));
         }},
        {"star", [] { return Rounded(Star({32, 34}, 26.5f, 11.5f), 1.5f); }},
        {"gear", [] {
             Shape body = Circle(kCentre, 18);
             for (int i = 0; i < 8; ++i) {
                 float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
                 // Eight teeth, 45 degrees apart. Each runs from the centre, and the part inside
                 // the disc of radius 18 merges with it, so only the outer ends stand out.
                 body = Union({body, Segment(kCentre, kCentre + V{std::cos(angle), std::sin(angle)} * 24, 4.5f)});
             }
             // Cut last, since the teeth start at the centre and would fill the hole again.
             return Subtract(body, Circle(kCentre, 7));
         }},
        {"trophy", [] {
             // The box spans y 10 to 34, so it takes the top off the disc at y 10 and leaves a
             // bowl with a flat rim.
             Shape bowl = Intersect(Circle({32, 14}, 18), Box({32, 22}, {18, 12}));
             return Union({bowl, Ring(Circle({15, 19}, 7), 2.5f), Ring(Circle({49, 19}, 7), 2.5f),
                           Box({32, 38}, {3, 6}, 1), Box({32, 50}, {13, 4}, 2)});
         }},
        {"medal", [] {
             // The straps stop at y 30, while the cut-out star reaches no higher than y 34; longer
             // straps would fill part of the star in the union.
             Shape straps = Union({Polygon({{17, 4}, {28, 4}, {37, 30}, {26, 30}}), Polygon({{36, 4}, {47, 4}, {38, 30}, {27, 30}})});
             return Union({straps, Subtract(Circle({32, 43}, 17), Star({32, 44}, 10, 4.5f))});
         }},
        {"lock", [] {
             Shape shackle = Ring(Box({32, 26}, {11, 15}, 11), 3.5f);
             Shape keyhole = Union({Circle({32, 39}, 4), Segment({32, 40}, {32, 48}, 2)});
             return Union({shackle, Subtract(Box({32, 43}, {18, 14}, 4), keyhole)});
         }},
        {"check", [] { return Union({Segment({14, 34}, {27, 46}, 4.5f), Segment({27, 46}, {50, 19}, 4.5f)}); }},
        {"cross", [] { return Union({Segment({16, 16}, {48, 48}, 4.5f), Segment({48, 16}, {16, 48}, 4.5f)}); }},
        {"arrow_left", [] {
             return Union({Segment({14, 32}, {50, 32}, 4), Segment({14, 32}, {30, 16}, 4), Segment({14, 32}, {30, 48}, 4)});
         }},
        {"arrow_right", [] {
             // The left arrow mirrored across the 64-unit width: its tip at x 14 lands at x 50.
             return MirrorX(Union({Segment({14, 32}, {50, 32}, 4), Segment({14, 32}, {30, 16}, 4), Segment({14, 32}, {30, 48}, 4)}),
                            kUnitsPerIcon);
         }},
        {"arrow_back", [] { return Union({Segment({40, 12}, {22, 32}, 4.5f), Segment({22, 32}, {40, 52}, 4.5f)}); }},
        {"pause", [] { return Union({Box({22, 32}, {6, 18}, 3), Box({42, 32}, {6, 18}, 3)}); }},
        {"play", [] { return Rounded(Polygon({{22, 15}, {49, 32}, {22, 49}}), 3); }},
        {"restart", [] {
             // The polygon cuts a gap into the upper right of the ring. The arrowhead lies level
             // with the ring's top, 32 - 18 = 14, and points into that gap.
             Shape arc = Subtract(Ring(Circle(kCentre, 18), 4), Polygon({kCentre, {32, 0}, {64, 0}, {64, 14}}));
             return Union({arc, Polygon({{29, 4}, {42, 14}, {29, 24}})});
         }},
        {"calendar", [] {
             Shape body = Subtract(Box({32, 37}, {24, 22}, 5), Box({32, 42}, {19, 13}, 2));
             // Two rows of three days, which fit inside the window cut from the body: it spans x
             // 13 to 51 and y 29 to 55.
             Shape days = Union({Box({21, 36}, {4, 3.5f}, 1), Box({32, 36}, {4, 3.5f}, 1), Box({43, 36}, {4, 3.5f}, 1),
                                 Box({21, 47}, {4, 3.5f}, 1), Box({32, 47}, {4, 3.5f}, 1), Box({43, 47}, {4, 3.5f}, 1)});
             return Union({body, days, Segment({20, 8}, {20, 18}, 3), Segment({44, 8}, {44, 18}, 3)});
         }},
        {"home", [] {
             Shape house = Union({Rounded(Polygon({{32, 9}, {56, 31}, {8, 31}}), 2.5f), Box({32, 41}, {17, 15}, 3)});
             // The door reaches y 57, one unit below the walls' bottom at y 56, so no strip of
             // wall is left under it.
             return Subtract(house, Box({32, 48}, {5.5f, 9}, 2));
         }},
        {"infinity", [] { return Union({Ring(Circle({21, 32}, 11), 3.5f), Ring(Circle({43, 32}, 11), 3.5f)}); }},
        {"stopwatch", [] {
             return Union({Ring(Circle({32, 37}, 20), 4), Segment({32, 37}, {32, 25}, 3), Box({32, 8}, {7, 3}, 1.5f),
                           Segment({32, 10}, {32, 16}, 2.5f), Segment({47, 19}, {52, 14}, 2.5f)});
         }},
        {"shop", [] {
             // The box ends at y 22, the ring's centre, so only the upper half of the ring remains
             // as the handle.
             Shape handle = Intersect(Ring(Circle({32, 22}, 10), 3), Box({32, 11}, {20, 11}));
             return Union({Rounded(Polygon({{14, 24}, {50, 24}, {47, 54}, {17, 54}}), 2.5f), handle});
         }},
        {"wheel", [] {
             Shape spokes = Circle(kCentre, 5);
             for (int i = 0; i < 4; ++i) {
                 float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
                 // Each bar crosses the centre to both sides, so four bars at 45-degree steps make
                 // eight spokes. They reach 20 units out and run into the rim, which lies at
                 // radius 22.
                 V along{std::cos(angle) * 20, std::sin(angle) * 20};
                 spokes = Union({spokes, Segment(kCentre - along, kCentre + along, 2.5f)});
             }
             return Union({Ring(Circle(kCentre, 22), 4), Subtract(spokes, Circle(kCentre, 2)),
                           Polygon({{25, 1}, {39, 1}, {32, 12}})});
         }},
        {"pointer", [] { return Rounded(Polygon({{14, 10}, {50, 10}, {32, 54}}), 4); }},
        {"bell", [] {
             Shape dome = Union({Circle({32, 26}, 15), Box({32, 34}, {15, 8}), Polygon({{17, 38}, {47, 38}, {54, 46}, {10, 46}})});
             return Union({Rounded(dome, 1.5f), Circle({32, 52}, 5), Box({32, 9}, {3, 3}, 2)});
         }},
        {"sound_on", [] {
             // The cone opens about 45 degrees above and below the horizontal and trims both rings
             // to arcs on the right. Its far corners lie outside the grid so that it is wide
             // enough for the larger ring.
             Shape cone = Polygon({{31, 32}, {70, -6}, {70, 70}});
             return Union({Speaker(), Intersect(Ring(Circle({31, 32}, 12), 2.8f), cone),
                           Intersect(Ring(Circle({31, 32}, 22), 2.8f), cone)});
         }},
        {"spinner", [] {
             Shape ring = Ring(Circle(kCentre, 22), 5);
             // Takes out the upper right quarter. The three quarters left are not symmetric, so a
             // turn of the picture can be seen.
             return Subtract(ring, Polygon({kCentre, {32, -8}, {72, -8}, {72, 32}}));
         }},
        {"sound_off", [] {
             return Union({Speaker(), Segment({40, 24}, {56, 40}, 3), Segment({56, 24}, {40, 40}, 3)});
         }},
    };
    return icons;
}

// Flags on a 96 x 64 grid, rounded a little at the corners.
const V kFlagHalf{48, 32};
const V kFlagCentre{48, 32};

// Draw intersects each flag layer with this mask, so layers may run past the 96 x 64 edges and
// need no rounded corners of their own.
Shape FlagMask() { return Box(kFlagCentre, kFlagHalf, 3); }

struct Layer {
    Shape shape;
    Color color;
};

// Equal bands, left to right when vertical and top to bottom otherwise. A colour given twice in a
// row makes one band of double height, as in the Spanish flag.
std::vector<Layer> Stripes(std::initializer_list<const char*> colours, bool vertical) {
    std::vector<Layer> layers;
    float count = static_cast<float>(colours.size()), i = 0;
    for (const char* hex : colours) {
        // Three vertical colours give bands 32 wide, centred at x 16, 48 and 80.
        V centre = vertical ? V{96 / count * (i + 0.5f), 32} : V{48, 64 / count * (i + 0.5f)};
        // Half a unit more than the exact half width, so neighbours overlap and no gap shows
        // between them. The other extent passes the flag's edge by one unit, which the mask trims.
        V half = vertical ? V{96 / count / 2 + 0.5f, 33} : V{49, 64 / count / 2 + 0.5f};
        layers.push_back({Box(centre, half), Color::Hex(hex)});
        ++i;
    }
    return layers;
}

// The order matters: each red cross lies on a wider white one, which stays visible as its border,
// and the upright pair covers the diagonals in the middle.
std::vector<Layer> UnionJack() {
    Color white = Color::Hex("#FFFFFF"), red = Color::Hex("#C8102E");
    return {{Box(kFlagCentre, kFlagHalf), Color::Hex("#012169")},
            {Union({Segment({0, 0}, {96, 64}, 6.5f), Segment({96, 0}, {0, 64}, 6.5f)}), white},
            {Union({Segment({0, 0}, {96, 64}, 2.2f), Segment({96, 0}, {0, 64}, 2.2f)}), red},
            {Union({Box(kFlagCentre, {49, 10}), Box(kFlagCentre, {10, 33})}), white},
            {Union({Box(kFlagCentre, {49, 6}), Box(kFlagCentre, {6, 33})}), red}};
}

std::vector<Layer> StarsAndStripes() {
    std::vector<Layer> layers = {{Box(kFlagCentre, kFlagHalf), Color::Hex("#B22234")}};
    float stripe = 64.0f / 13;
    // The field is already red, so only the six white stripes at odd places, 1 to 11, are painted.
    for (int i = 1; i < 13; i += 2)
        layers.push_back({Box({48, stripe * (static_cast<float>(i) + 0.5f)}, {49, stripe / 2}), Color::Hex("#FFFFFF")});
    // The corner field is seven stripes high, about 34.5 units, and 38.4 wide. It comes after the
    // stripes in order to cover them.
    layers.push_back({Box({19.2f, stripe * 3.5f}, {19.2f, stripe * 3.5f}), Color::Hex("#3C3B6E")});
    // Five by four stars; the last is centred at x 34.5, y 29, still inside the corner field.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            layers.push_back({Star({4.5f + static_cast<float>(col) * 7.5f, 5 + static_cast<float>(row) * 8}, 2.8f, 1.2f),
                              Color::Hex("#FFFFFF")});
    return layers;
}

const std::vector<std::pair<std::string, std::function<std::vector<Layer>()>>>& Flags() {
    static const std::vector<std::pair<std::string, std::function<std::vector<Layer>()>>> flags = {
        {"flag_GB", UnionJack},
        {"flag_US", StarsAndStripes},
        {"flag_DE", [] { return Stripes({"#000000", "#DD0000", "#FFCE00"}, false); }},
        {"flag_FR", [] { return Stripes({"#0055A4", "#FFFFFF", "#EF4135"}, true); }},
        {"flag_RU", [] { return Stripes({"#FFFFFF", "#0039A6", "#D52B1E"}, false); }},
        {"flag_UA", [] { return Stripes({"#0057B7", "#FFD700"}, false); }},
        {"flag_ES", [] { return Stripes({"#AA151B", "#F1BF00", "#F1BF00", "#AA151B"}, false); }},
        {"flag_PT", [] {
             // The green part ends at 19 + 19.4 = 38.4, the x on which the ring and shield are
             // centred, so they straddle the border of the two colours.
             return std::vector<Layer>{{Box(kFlagCentre, kFlagHalf), Color::Hex("#FF0000")},
                                       {Box({19, 32}, {19.4f, 33}), Color::Hex("#006600")},
                                       {Ring(Circle({38.4f, 32}, 10), 2), Color::Hex("#FFFF00")},
                                       {Box({38.4f, 32}, {5, 6}, 2.5f), Color::Hex("#FFFFFF")},
                                       {Box({38.4f, 32}, {3.5f, 4.5f}, 2), Color::Hex("#FF0000")}};
         }},
        {"flag_BR", [] {
             return std::vector<Layer>{{Box(kFlagCentre, kFlagHalf), Color::Hex("#009C3B")},
                                       {Polygon({{8, 32}, {48, 6}, {88, 32}, {48, 58}}), Color::Hex("#FFDF00")},
                                       {Circle(kFlagCentre, 14), Color::Hex("#002776")}};
         }},
        {"flag_default", [] {
             return std::vector<Layer>{{Box(kFlagCentre, kFlagHalf), Color::Hex("#B9C7E6")},
                                       {Ring(Circle(kFlagCentre, 16), 2.5f), Color::Hex("#FFFFFF")},
                                       {Box(kFlagCentre, {17, 1.5f}), Color::Hex("#FFFFFF")},
                                       {Ring(Box(kFlagCentre, {6, 17}, 6), 2), Color::Hex("#FFFFFF")}};
         }},
    };
    return flags;
}

// Medals for the first three places, in their own colours: two ribbon straps and a disc with a star.
std::vector<Layer> Medal(const char* metal, const char* rim) {
    // The straps come first so that the disc hides their lower ends. The rim is the larger disc,
    // 18 against 14.5, which leaves 3.5 units showing around the metal.
    return {{Polygon({{17, 4}, {28, 4}, {37, 30}, {26, 30}}), Color::Hex("#3D7BFD")},
            {Polygon({{36, 4}, {47, 4}, {38, 30}, {27, 30}}), Color::Hex("#E5484D")},
            {Circle({32, 43}, 18), Color::Hex(rim)},
            {Circle({32, 43}, 14.5f), Color::Hex(metal)},
            {Star({32, 44}, 9, 4), Color::Hex(rim)}};
}

// The tutorial's hand pointing up, white with a dark rim so that it reads on either theme.
std::vector<Layer> PointingHand() {
    Shape hand = Union({Segment({29, 10}, {29, 34}, 6), Box({36, 45}, {14, 12}, 7), Circle({40, 34}, 5.5f),
                        Circle({48, 37}, 5), Segment({23, 46}, {15, 37}, 5)});
    // The dark layer is the same hand grown by Rounded and painted first; what sticks out around
    // the white one is the rim.
    return {{Rounded(hand, 3), Color::Hex("#1F2937")}, {hand, Color::Hex("#FFFFFF")}};
}

// Pictures on the icon grid in their own colours.
const std::vector<std::pair<std::string, std::function<std::vector<Layer>()>>>& Pictures() {
    static const std::vector<std::pair<std::string, std::function<std::vector<Layer>()>>> pictures = {
        {"medal_gold", [] { return Medal("#F5B400", "#B7860B"); }},
        {"medal_silver", [] { return Medal("#D3DAE3", "#8E99A8"); }},
        {"medal_bronze", [] { return Medal("#DB8B4F", "#9C5A2E"); }},
        {"finger", PointingHand},
    };
    return pictures;
}

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // Only the names are read here; no shape is built.
        for (const auto& [name, shape] : SimpleIcons()) all.push_back(name);
        for (const auto& [name, layers] : Flags()) all.push_back(name);
        for (const auto& [name, layers] : Pictures()) all.push_back(name);
        return all;
    }();
    return names;
}

// Each call paints a new image, and only the matching entry's function runs.
PixelImage Draw(std::string_view name) {
    for (const auto& [id, shape] : SimpleIcons()) {
        if (id != name) continue;
        PixelImage image(kIconPixels, kIconPixels);
        // The last argument is grid units per pixel, so the 64-unit grid fills the image at
        // whatever size kIconPixels sets.
        Paint(image, shape(), Color(1, 1, 1, 1), kUnitsPerIcon / kIconPixels);
        return image;
    }
    for (const auto& [id, layers] : Flags()) {
        if (id != name) continue;
        PixelImage image(kFlagWidth, kFlagHeight);
        Shape mask = FlagMask();
        // Flags use the icons' scale, so their 96 x 64 grid fills the image only if kFlagHeight
        // equals kIconPixels and kFlagWidth is one and a half times that.
        for (const Layer& layer : layers()) Paint(image, Intersect(layer.shape, mask), layer.color, kUnitsPerIcon / kIconPixels);
        return image;
    }
    for (const auto& [id, layers] : Pictures()) {
        if (id != name) continue;
        PixelImage image(kIconPixels, kIconPixels);
        for (const Layer& layer : layers()) Paint(image, layer.shape, layer.color, kUnitsPerIcon / kIconPixels);
        return image;
    }
    // An unknown name gives a default-constructed image and no error.
    return {};
}

}  // namespace Icons
