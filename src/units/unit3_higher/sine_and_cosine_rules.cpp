// A side or an angle by the sine rule, the other by the cosine rule, and the area of a segment.
#include "figures/measured_triangles.h"
#include "figures/one_scale.h"
#include "maths/trigonometry.h"
#include "units/common/measures.h"

namespace tickmark {
namespace {

struct Unknown {
    TriangleLabels triangle;
    bool isAngle;
    double value;
    double leftAngle, rightAngle;  // the shape of the triangle, to draw it to scale
    double base;                   // and its size, in centimetres
};

// Two sides, each with the angle opposite: one of the four is x.
Unknown bySineRule(Draw& draw, bool findAngle) {
    const int side = draw.integer(11, 20);
    const int pairedSide = draw.integer(21, 30);
    const int pairedAngle = draw.integer(30, 89);
    const int angle = draw.integer(30, 89);
    const double ratio = pairedSide / sine(pairedAngle);
    const double rightAngle = findAngle ? inverseSine(side / ratio) : angle;
    return {{.sides = {"", inCm(pairedSide), findAngle ? inCm(side) : inCm("$x$")},
             .angles = {"", inDegrees(pairedAngle), findAngle ? inDegrees("$x$") : inDegrees(angle)}},
            findAngle,
            findAngle ? rightAngle : ratio * sine(angle),
            static_cast<double>(pairedAngle),
            rightAngle,
            ratio * sine(pairedAngle + rightAngle)};
}

// Three sides and the angle opposite a: that side or that angle is y.
Unknown byCosineRule(Draw& draw, bool findAngle) {
    const int a = draw.integer(10, 20);
    const int b = draw.integer(21, 30);
    const int c = draw.integer(21, 30);
    const int angle = draw.integer(30, 89);
    const double rightAngle = findAngle ? inverseCosine((b * b + c * c - a * a) / (2.0 * b * c)) : angle;
    // The longer of b and c is the base, and the shorter runs from its right end up to the top.
    const double base = std::max(b, c), side = std::min(b, c);
    const Point top(base - side * cosine(rightAngle), side * sine(rightAngle));
    return {{.sides = {inCm(std::max(b, c)), inCm(std::min(b, c)), findAngle ? inCm(a) : inCm("$y$")},
             .angles = {"", "", findAngle ? inDegrees("$y$") : inDegrees(angle)}},
            findAngle,
            findAngle ? rightAngle : std::sqrt(b * b + c * c - 2 * b * c * cosine(angle)),
            top.angle(),
            rightAngle,
            base};
}

void ask(Sheet& sheet, const Unknown& unknown, char letter, const char* boxName) {
    sheet.part(firstSkill, "Find the {} ${}$.", unknown.isAngle ? "angle" : "length", letter)
        .answer("{}{}", twoPlaces(boxName, unknown.value), unknown.isAngle ? "°" : " cm")
        .below();
}

}  // namespace

void sineAndCosineRules(Sheet& sheet, Draw& draw) {
    const bool xIsAngle = draw.integer(1, 2) == 1;
    const Unknown x = bySineRule(draw, xIsAngle);
    const Unknown y = byCosineRule(draw, !xIsAngle);
    const int angle = draw.integer(30, 89);
    const int radius = draw.integer(10, 20);
    const double segment = circleArea(radius) * angle / 360 - radius * radius * sine(angle) / 2;

    sheet.text("Here are two triangles, and a circle with a shaded segment and a dot at its centre.");
    sheet.hint("Use the $π$ button on your calculator. Round only at the end, to 2 decimal places.");
    const std::vector<double> thirds{1, 1, 1};
    // In pixels, the room that a triangle's angles at each end of its base, and a segment's angle at the
    // centre, need for their labels.
    constexpr double leastBase = 140, leastRadius = 85;
    figuresInColumns(sheet, thirds,
                     atOneScale(
                         [&](double pixelsPerCm) {
                             const auto triangle = [&](const Unknown& unknown) {
                                 return inCentimetres(triangleWithAngles(unknown.triangle, unknown.leftAngle,
                                                                         unknown.rightAngle),
                                                      unknown.base, pixelsPerCm, leastBase);
                             };
                             return std::vector{triangle(x), triangle(y),
                                                inCentimetres(measuredSegment(inCm(radius), angle), radius,
                                                              pixelsPerCm, leastRadius)};
                         },
                         Room::OwnColumns));
    sheet.columns(thirds);
    ask(sheet, x, 'x', "trigbinput1");
    sheet.nextColumn();
    ask(sheet, y, 'y', "trigbinput2");
    sheet.nextColumn();
    sheet.part(secondSkill, "Find the segment's area.")
        .answer("{} cm²", twoPlaces("trigbinput3", segment))
        .below();
}

}  // namespace tickmark
