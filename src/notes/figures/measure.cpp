/*
 * Draws the figures for bearings, area, volume, Pythagoras and trigonometry, and lists them by
 * name. Most come from shared shape functions, fitted here to a size in pixels. Small helpers give
 * the triangles a common size, and a few figures are then changed by adding lines or replacing the
 * description. Triangle labels go by slot: a side and the angle facing it share the same place in
 * their lists.
 */
#include "figures/geometry.h"
#include "figures/measured_shapes.h"
#include "figures/measured_solids.h"
#include "figures/measured_triangles.h"
#include "figures/one_scale.h"
#include "maths/trigonometry.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

Figure backBearing() {
    Figure figure = bearingDiagram(65);
    // A bearing of 65 is a direction of 90 - 65 = 25 degrees from the x-axis, so B is at polar(1,
    // 25). From B, A lies at 25 - 180 = -155 and north at 90, which makes the turn 90 + 155 = 245
    // degrees.
    markTurn(figure, polar(1, 25), -155, 90, {}, Ink::Blue);
    // This has to run before the next label is added, since it changes whichever label is last.
    figure.labels.back().direction = towards::topLeft;  // B makes way for the angle
    figure.label(polar(1, 25), "245°", towards::right, Ink::Blue).gap = 20;
    figure.describe("The bearing of A from B is marked as 245 degrees");
    return figure;
}

Figure distanceToFind() {
    // Far enough below the x-axis that the leg across is not taken for it.
    const Point x(-5, -4), y(7, 6), corner(y.x, x.y);
    // The corner (7, -4) is under Y and level with X, so the legs are 7 + 5 = 12 and 6 + 4 = 10.
    // The figures "12" and "10" are typed in below and depend on these points.
    Figure figure = diameterOnAxes(x, y);
    figure.polyline({x, corner, y}, {.line = Ink::Blue, .dashed = true});
    figure.label({3, -4}, "12", towards::top, Ink::Blue).gap = 3;
    figure.label({7, 2.5}, "10", towards::left, Ink::Blue).gap = 3;
    figure.describe("A right-angled triangle under XY has sides 12 across and 10 up");
    return figure;
}

// The larger of two right-angled triangles side by side, 22 cm high, as high as a small one fits.
constexpr double rightTrianglesPixelsPerCm = 115.0 / 22;

// Side labels go in the order base, sloping side, upright side, and the third angle is the one at
// the right of the base. The base angle sets the shape, so it should suit the lengths written on
// the sides.
Figure smallRightTriangle(const TriangleLabels& labels, double baseAngle) {
    return rightAngledTriangle(labels, baseAngle).fit(170, 115);
}

// The labels are all that is passed on, with no lengths or angles to draw from, so the figure has
// to say that it is not accurate.
Figure smallTriangle(std::array<Markup, 3> sides, std::array<Markup, 3> angles) {
    return scaleneTriangle({.sides = std::move(sides), .angles = std::move(angles)})
        .fit(190, 130)
        .notDrawnAccurately();
}

// The sides named from the angle x, as the method names them.
Figure sidesNamed() {
    Figure figure = smallRightTriangle({{}, {"adjacent", "hypotenuse", "opposite"}, {"", "", "$x$"}}, 38);
    // Assigning replaces the description that came with the triangle, where describe is used
    // elsewhere to add to one.
    figure.description =
        "A right-angled triangle with the angle x at its right corner. The hypotenuse is the sloping side, "
        "facing "
        "the right angle. The opposite is the upright side, facing x. The adjacent is the base, between x "
        "and "
        "the right angle";
    return figure;
}

// The sides that the theorem names.
Figure sidesLettered() {
    Figure figure = smallRightTriangle({{}, {"$b$", "$c$", "$a$"}, {}}, 38);
    figure.description =
        "A right-angled triangle with shorter sides a, upright, and b, along the base, and the hypotenuse c "
        "sloping across from one to the other, facing the right angle";
    return figure;
}

Figure cuboidShowing(std::string_view path) {
    // The path names corners in order. "AGEA" comes back to its start and closes a triangle, while
    // "AGE" stops at E and leaves the angle there between two lines.
    return letteredCuboid(9, 5, 4, path).notDrawnAccurately();
}

}  // namespace

NotesFigures measureFigures() {
    return {
        {"areaOfTriangle", [] { return measuredTriangle(14, 11, 12).fit(160, 115); }},
        {"areaOfTrapezium", [] { return measuredTrapezium(7, 14, 11, 12).fit(160, 100); }},
        {"areaOfParallelogram", [] { return measuredParallelogram(11, 12, 13).fit(160, 100); }},
        {"areaOfCircle", [] { return measuredCircle(13); }},
        {"compoundWithTrapezium",
         [] {
             return semicircleRectangleTrapezium({10, 7, 8, 4}).fit(300, 150);
         }},
        {"compoundWithParallelogram",
         [] {
             return triangleParallelogramSemicircle({10, 9, 8, 6}).fit(290, 150);
         }},
        {"narrowSector", [] { return measuredSector("9cm", 65).fit(170, 170); }},
        {"threeQuarterSector", [] { return measuredSector("9cm", 270).fit(170, 170); }},

        {"volumeOfCuboid", [] { return measuredCuboid(6, 3, 5).fit(160, 120); }},
        {"volumeOfPrism", [] { return measuredPrism(12, 8, 10, 9).fit(240, 150); }},
        {"volumeOfCylinder", [] { return measuredCylinder(8, 11); }},
        // Side by side, at one scale.
        {"volumeOfCone", [] { return coneWithHeight(10, 9, 10); }},
        {"surfaceOfCone", [] { return coneWithSlant(8, 11, 10); }},
        {"volumeOfSphere", [] { return measuredSphere(7); }},
        {"volumeOfPyramid", [] { return measuredPyramid(64, 11); }},
        {"volumeOfFrustum", [] { return measuredFrustum(10, 15, 6).fit(250, 250); }},

        {"backBearing", backBearing},

        {"hypotenuseToFind",
         [] {
             // The 40 degrees agrees with the labels: an upright of 11 on a base of 13 slopes at
             // about 40.2.
             return smallRightTriangle({{"A", "B", "C"}, {"13cm", "", "11cm"}}, 40);
         }},
        {"shorterSideToFind",
         [] {
             // A base of 17 under a hypotenuse of 23 has an angle of about 42.3 degrees, hence 42.
             return smallRightTriangle({{"A", "B", "C"}, {"17cm", "23cm", ""}}, 42);
         }},
        {"distanceToFind", distanceToFind},
        {"diagonalToFind", [] { return cuboidShowing("AGEA"); }},

        {"sidesNamed", sidesNamed},
        {"sidesLettered", sidesLettered},
        // Side by side, at one scale, in units of their hypotenuses.
        {"oppositeToFind",
         [] {
             // The hypotenuse is 24 cm long, about 125 pixels at this scale. The scale replaces
             // the fitted size, which would make this triangle look as big as the next one.
             return inCentimetres(smallRightTriangle({{}, {"", "24cm", "$x$ cm"}, {"", "", "38°"}}, 38), 24,
                                  rightTrianglesPixelsPerCm);
         }},
        {"hypotenuseFromAngle",
         [] {
             // Here the upright is known, so the hypotenuse has to be worked out: 22 / sine(38) is
             // about 35.7 cm. The upright then comes to exactly 115 pixels.
             return inCentimetres(smallRightTriangle({{}, {"", "$y$ cm", "22cm"}, {"", "", "38°"}}, 38),
                                  22 / sine(38), rightTrianglesPixelsPerCm);
         }},
        {"anglesToFind",
         [] {
             // An upright of 15 under a hypotenuse of 22 gives an angle of about 43 degrees at the
             // base.
             return smallRightTriangle({{"D", "E", "F"}, {"", "22cm", "15cm"}}, 43);
         }},
        {"cuboidAngleToFind", [] { return cuboidShowing("AGE"); }},
        {"letteredTriangle",
         [] {
             return scaleneTriangle({{"A", "B", "C"}, {"$a$", "$b$", "$c$"}}).fit(190, 140);
         }},
        {"sineRuleSide",
         [] {
             // The slots pair 9 cm with 63° and x with 51°, as the sine rule needs, so x is about
             // 7.85.
             return smallTriangle({"", "9cm", "$x$ cm"}, {"", "63°", "51°"});
         }},
        {"sineRuleAngle",
         [] {
             return smallTriangle({"", "9cm", "8cm"}, {"", "63°", "$x$°"});
         }},
        {"cosineRuleSide",
         [] {
             // The 52° shares its slot with y, so it lies between the sides of 10 and 9, which the
             // cosine rule requires.
             return smallTriangle({"10cm", "9cm", "$y$ cm"}, {"", "", "52°"});
         }},
        {"cosineRuleAngle",
         [] {
             return smallTriangle({"10cm", "9cm", "8cm"}, {"", "", "$y$°"});
         }},
        {"areaOfSegment", [] { return measuredSegment("8cm", 76).fit(180, 180); }},
    };
}

}  // namespace tickmark
