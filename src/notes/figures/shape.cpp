/*
 * Draws the figures for naming shapes, symmetry, solids, nets, plans and elevations, and lists
 * them by name. Most entries take a ready-made shape, fit it to a size in pixels and put a caption
 * under it. The few drawn here place their marks by coordinates or by corners that a drawing
 * function hands back. The solid, its two elevations and its plan are separate drawings of the
 * same cubes.
 */
#include "figures/cubes.h"
#include "figures/nets.h"
#include "figures/polygons.h"
#include "figures/solids.h"
#include "notes/figures/captions.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

// Polygons share one box of 150 by 88, so they look alike in size when set side by side.
Figure named(NamedShape shape, const char* name) {
    return captioned(pictureOf(shape).fit(150, 88), name);
}

Figure rectangleSymmetry() {
    Figure figure("A rectangle with its two lines of symmetry, one across and one down");
    figure.fit(230, 130).rectangle({-3, -1.5}, {3, 1.5}, style::shaded);
    // The mirror lines run past the rectangle, to 3.7 against 3 and 2.1 against 1.5, so they are
    // not taken for parts of the shape.
    return figure.line({-3.7, 0}, {3.7, 0}, guideLine).line({0, -2.1}, {0, 2.1}, guideLine);
}

Figure partsOfACuboid() {
    Figure figure("A cuboid with a vertex, an edge and a face picked out");
    // The corners come back from the drawing, so the vertex, edge and face follow if the cuboid's
    // size changes. The fixed shift of the word "face" does not, and would need another look.
    const auto [base, top] = drawCuboid(figure.fit(190, 130), 6, 3, 3.6);
    figure.dot(top[2], 4.5, style::solid(Ink::Red)).label(top[2], "vertex", towards::right, Ink::Red).gap = 9;
    figure.line(base[0], base[1], {.line = Ink::Blue, .width = 3});
    figure.label(midpoint(base[0], base[1]), "edge", towards::bottom, Ink::Blue);
    // On the front face, below and to the right of the hidden edges that run across it.
    figure.label(midpoint(base[0], top[1]) + Point(1.4, -0.6), "face");
    return figure;
}

Figure planOfExample() {
    Figure plan("Three squares in a row, with a fourth in front of the left-hand one");
    // The back row is at y = 1 and the front row at y = 0, so the fourth square appears below the
    // left-hand one.
    for (const Point corner : {Point(0, 1), {1, 1}, {2, 1}, {0, 0}})
        plan.rectangle(corner, corner + Point(1, 1), {.fill = Ink::Accent, .fillOpacity = 0.06});
    return captioned(plan.pixelsPerUnit(34), "Plan");
}

}  // namespace

// Bringing in the enumerators lets the entries write Kite for NamedShape::Kite. The scalene
// picture uses the right-angled triangle, so its caption speaks of sides and not of the angle.
NotesFigures shapeFigures() {
    using enum NamedShape;
    return {
        {"kite", [] { return named(Kite, "**Kite**\ntwo pairs of equal sides,\nnext to each other"); }},
        {"trapezium", [] { return named(Trapezium, "**Trapezium**\none pair of\nparallel sides"); }},
        {"parallelogram",
         [] { return named(Parallelogram, "**Parallelogram**\ntwo pairs of\nparallel sides"); }},
        {"pentagon", [] { return named(Pentagon, "**Pentagon**\n5 sides"); }},
        {"hexagon", [] { return named(Hexagon, "**Hexagon**\n6 sides"); }},
        {"octagon", [] { return named(Octagon, "**Octagon**\n8 sides"); }},
        {"equilateralTriangle",
         [] { return named(EquilateralTriangle, "**Equilateral**\nthree equal sides"); }},
        {"isoscelesTriangle",
         [] {
             return named(IsoscelesTriangle, "**Isosceles**\ntwo equal sides").include({4, 4.7});
         }},
        {"scaleneTriangle", [] { return named(RightAngledTriangle, "**Scalene**\nno equal sides"); }},
        {"rectangleSymmetry", rectangleSymmetry},
        {"partsOfACuboid", partsOfACuboid},
        {"cubeNet", [] { return captioned(cubeNet().fit(130, 120), "Cube"); }},
        {"prismNet", [] { return captioned(triangularPrismNet().fit(130, 120), "Triangular prism"); }},
        {"cylinderNet", [] { return captioned(cylinderNet().fit(130, 120), "Cylinder"); }},
        {"pyramidNet", [] { return captioned(squarePyramidNet().fit(130, 120), "Square-based pyramid"); }},
        {"cubeSolid",
         [] {
             // Heights of the stacks, back row first: 2, 1, 2 behind and 1, 0, 0 in front. The
             // views below are typed in separately and have to be changed with them.
             return cubeSolid({{2, 1, 2}, {1, 0, 0}}).fit(190, 170);
         }},
        {"frontElevation",
         [] {
             // From the front, the tallest stack in each column shows: 2, 1 and 2.
             return captioned(elevationOf({2, 1, 2}).pixelsPerUnit(34), "Front elevation");
         }},
        {"sideElevation",
         [] {
             // From the right, the front row is on the left and shows 1, and the back row shows 2.
             return captioned(elevationOf({1, 2}).pixelsPerUnit(34), "From the right");
         }},
        {"planOfCubes", planOfExample},
    };
}

}  // namespace tickmark
