// The scale factor between two similar shapes, and a missing length.
#include <algorithm>

#include "figures/geometry.h"
#include "figures/polygons.h"
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// Counts from 1 without gaps because similarShapes draws a whole number from the first kind to the
// last. A new kind must go between those two or widen that draw.
enum Kind { rectangle = 1, rightAngledTriangle, parallelogram };

// The base runs from the first corner to the second, and the side from the first to the last.
Outline outlineOf(int kind, int base, int side) {
    const Point along(base, 0);
    // The side leans at 68 degrees in a parallelogram and stands upright otherwise, so the
    // triangle has its right angle at the first corner.
    const Point up = polar(side, kind == parallelogram ? 68 : 90);
    if (kind == rightAngledTriangle) return {{0, 0}, along, up};
    return {{0, 0}, along, along + up, up};
}

// Reads the side as running from the first corner to the last, using back(), so the same code
// serves the triangle's three corners and the four of the other shapes.
Figure labelled(char name, int kind, const Outline& corners, const Markup& base, const Markup& side) {
    Figure figure(
        fmt::format("Shape {}, with a base of {} and a left-hand side of {}", name, base, spokenText(side)));
    figure.polygon(corners, style::shaded);
    figure.label(midpoint(corners[0], corners[1]), fmt::format("**Shape {}**", name), towards::bottom).gap =
        30;
    labelSide(figure, corners[0], corners[1], base, centroid(corners));
    labelSide(figure, corners[0], corners.back(), side, centroid(corners));
    if (kind != parallelogram) markRightAngle(figure, corners[1], corners[0], corners.back());
    return figure;
}

}  // namespace

void similarShapes(Sheet& sheet, Draw& draw) {
    const int base = draw.integer(3, 9);
    // Built from tenths, so the factor is an exact decimal from 2.1 to 3.5 and B is always the
    // larger shape.
    const Number scaleFactor(draw.integer(21, 35), 10);
    // A side equal to the base would turn the rectangle into a square and give two sides of the
    // shape the same length.
    const int side = draw.integerThat(2, 7, [base](int length) { return length != base; });
    const int kind = draw.integer(rectangle, parallelogram);

    const auto inCm = [](const Number& length) { return fmt::format("{} cm", length); };
    const Outline smaller = outlineOf(kind, base, side);
    const Outline larger = enlarged(smaller, scaleFactor.toDouble());
    // One scale serves both drawings, so B looks larger than A by the true factor. The width is
    // the base plus the sideways lean of the last corner, which is nothing but rounding for an
    // upright side. For a 9 by 7 rectangle enlarged 3.5 times, 430 / 31.5 is about 13.7 and 230 /
    // 24.5 about 9.4, so the height decides.
    const double scale = std::min(430 / (larger[1].x + larger.back().x), 230 / larger.back().y);

    sheet.text("Shapes A and B are similar.");
    sheet.figures({labelled('A', kind, smaller, inCm(base), "$x$").pixelsPerUnit(scale),
                   labelled('B', kind, larger, inCm(base * scaleFactor), inCm(side * scaleFactor))
                       .pixelsPerUnit(scale)});
    sheet.part(firstSkill, "What is the scale factor from A to B? Give your answer as a decimal.")
        .number("U3fqu6inputbox1", scaleFactor);
    // The length follows from the student's own scale factor too, where that enlarges A to the larger B.
    sheet.part(firstSkill, "Work out the length $x$.")
        .answer("{} cm", box("U3fqu6inputbox2", side))
        .followingThrough([sideOfB = side * scaleFactor](const Earlier& earlier) {
            // Divides B's side by the factor the student gave. If A's side is 5 and the factor
            // 2.5, B's side is 12.5; a student who gave 2 is then held to 6.25 for the length
            // rather than 5.
            const Number factor = earlier.as(Quantity::scaleFactorToLarger(), "U3fqu6inputbox1");
            return isDecimalFor(earlier.ownDecimal("U3fqu6inputbox2"), sideOfB / factor);
        });
}

}  // namespace tickmark
