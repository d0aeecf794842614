// Solids seen from the front, a little above and to the right, with shaded faces and dashed hidden edges.
// Each stands at the origin, bears no labels, and gives back the points that labels need.
#pragma once

#include <array>

#include "sheet/figure.h"

namespace tickmark {

// Where a point one unit behind the origin is drawn: up and to the right, a unit away, so that an edge that
// runs back into the page is drawn as long as one of its length across it, and every length of a solid, and
// of the solids beside it, is seen at one scale.
constexpr Point backwards{0.8269, 0.5623};

// The corners of a level rectangle: front left, front right, back right, back left.
using Level = std::array<Point, 4>;

// A level circle, which is seen as an ellipse.
struct Disc {
    Point left() const { return centre - Point(radius, 0); }
    Point right() const { return centre + Point(radius, 0); }
    // Points along the edge: 0 to 180 degrees is the far half.
    std::vector<Point> rim(double from = 0, double to = 360) const;
    // How far above the centre the far edge is seen.
    double depth() const;

    Point centre;
    double radius;
};

struct Cuboid {
    Level base, top;
};

struct TriangularPrism {
    std::array<Point, 3> front, back;  // left, right, apex
};

struct Pyramid {
    Level base;
    Point baseCentre, apex;
};

struct Cylinder {
    Disc base, top;
};

struct Cone {
    Disc base;
    Point apex;
};

struct Frustum {
    Disc base, top;
    Point apex;  // of the cone that it was cut from
};

// The origin is the front left corner of a flat-faced solid, the centre of a round one's base, or a sphere's
// centre.
// A cuboid may run back another way than other solids, where that keeps a line through it clear of its
// corners. Where its corners are drawn, as drawCuboid draws them.
Cuboid cuboidOf(double width, double depth, double height, Point back = backwards);
Cuboid drawCuboid(Figure& figure, double width, double depth, double height, Point back = backwards);
// Where a point one unit behind a prism's end is drawn: as for any solid, unless its slopes would then be
// seen almost edge on, with its hidden edges along them; then more steeply, so that its left slope is seen
// from above.
Point prismBackwards(double width, double height);
// It lies on a rectangular face, with an isosceles triangle in front.
TriangularPrism drawTriangularPrism(Figure& figure, double width, double height, double length);
// Its base is a rectangle, of which the width runs across the page and the depth back into it.
Pyramid drawPyramid(Figure& figure, double width, double depth, double height);
Pyramid drawSquarePyramid(Figure& figure, double side, double height);
Cylinder drawCylinder(Figure& figure, double radius, double height);
Cone drawCone(Figure& figure, double radius, double height);
// The top must be narrower than the base.
Frustum drawFrustum(Figure& figure, double baseRadius, double topRadius, double height);
// Gives back the equator.
Disc drawSphere(Figure& figure, double radius);

// The outline of the cone that was cut off, in dashes.
void drawMissingTip(Figure& figure, const Frustum& frustum);

}  // namespace tickmark
