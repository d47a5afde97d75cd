#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/PixelImage.h"

// Pictures drawn by code: shapes are signed distance functions in the units a picture is designed
// in (negative inside); filling one by its distance gives anti-aliased edges without supersampling.
namespace engine::shapes {

using Shape = std::function<float(Vector2)>;

Shape Circle(Vector2 centre, float radius);
// An axis-aligned box given by its centre and half size, with rounded corners.
Shape Box(Vector2 centre, Vector2 half, float radius = 0);
// A line from a to b with round ends.
Shape Segment(Vector2 a, Vector2 b, float halfWidth);
Shape Polygon(std::vector<Vector2> points);
// A five-pointed star, a point upwards.
Shape Star(Vector2 centre, float outer, float inner);
Shape Union(std::initializer_list<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// The band of the given half width along the shape's edge.
Shape Ring(Shape shape, float halfWidth);
// Grows the shape by `radius`, which rounds its corners.
Shape Rounded(Shape shape, float radius);
// The shape turned over left to right within a design `width` units wide.
Shape MirrorX(Shape shape, float width);

// The points where the two lines from `from` touch the circle: first the one turned counter-clockwise
// on screen (y down) from the line to the centre, then the clockwise one.
std::pair<Vector2, Vector2> Tangents(Vector2 from, Vector2 centre, float radius);

// Composites the shape in `color` over what the image holds, at `unitsPerPixel` design units a pixel.
void Paint(PixelImage& image, const Shape& shape, Color color, float unitsPerPixel);

}  // namespace engine::shapes
