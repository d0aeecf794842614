// Polygons: moving them about, and the ones that students know by name.
#pragma once

#include <string>
#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// The corners of a polygon, in order.
using Outline = std::vector<Point>;

// Round the origin, with a radius of 1 and a level base.
Outline regularPolygon(int sides);

Outline translated(Outline shape, Point by);
Outline turned(Outline shape, double degrees, Point centre = {});
// In the line through the two points.
Outline reflected(Outline shape, Point onMirror, Point alsoOnMirror);
Outline enlarged(Outline shape, double factor);

// "(0, 0), (4, 0), (0, 3)", for a screen reader. The corners must lie on a grid.
std::string cornersInWords(const Outline& shape);
// A shape on a coordinate grid, with its name inside it, or to its left where it is too small to hold it.
void drawNamed(Figure& grid, const Outline& shape, std::string_view name, Ink ink, bool nameBeside = false);
// A shape with its corners on whole numbers, in the middle of a patch of squared paper six squares wide.
Figure onSquaredPaper(const Outline& shape, double pixelsPerSquare);

enum class NamedShape {
    Kite,
    Trapezium,
    Parallelogram,
    Pentagon,
    Hexagon,
    Octagon,
    EquilateralTriangle,
    RightAngledTriangle,
    IsoscelesTriangle,
};

// With its equal sides, parallel sides and right angles marked. Its description does not name it.
Figure pictureOf(NamedShape shape);

}  // namespace tickmark
