// The areas of a triangle, a trapezium, a parallelogram and a circle, and a radius from a circumference.
#include "figures/one_scale.h"
#include "units/common/measures.h"

namespace tickmark {
namespace {

// No area needs the sloping side, but it must be longer than the perpendicular height to exist.
int slopingSide(int drawn, int height) {
    // A drawn length is kept where it is long enough, and otherwise raised to one more than the
    // height: with a height of 7, a drawn 3 becomes 8, but a drawn 9 stays 9.
    return std::max(drawn, height + 1);
}

void areas(Sheet& sheet, Draw& draw, std::string_view boxes) {
    const int triangleSlope = draw.integer(2, 10);
    const int triangleBase = draw.integer(2, 10);
    const int triangleHeight = draw.integer(2, 10);
    const int trapeziumSlope = draw.integer(2, 10);
    const int trapeziumHeight = draw.integer(2, 10);
    // The ranges of the top and the base do not meet, so the base is always the longer and the
    // shape can never turn into a parallelogram.
    const int trapeziumTop = draw.integer(2, 5);
    const int trapeziumBase = draw.integer(6, 10);
    const int parallelogramSlope = draw.integer(2, 10);
    const int parallelogramBase = draw.integer(2, 10);
    const int parallelogramHeight = draw.integer(2, 10);
    const int diameter = draw.integer(2, 10);
    const int circumference = draw.integer(10, 50);

    sheet.text("Work out the area of each shape.");
    hintAtRoundingWithPi(sheet);
    // All four shapes are built from the one pixelsPerCm passed in, so a length in one can be
    // compared by eye with a length in another.
    sheet.figures(atOneScale([&](double pixelsPerCm) {
        return std::vector{
            measuredTriangle(triangleBase, triangleHeight, slopingSide(triangleSlope, triangleHeight),
                             pixelsPerCm),
            measuredTrapezium(trapeziumTop, trapeziumBase, trapeziumHeight,
                              slopingSide(trapeziumSlope, trapeziumHeight), pixelsPerCm),
            measuredParallelogram(parallelogramBase, parallelogramHeight,
                                  slopingSide(parallelogramSlope, parallelogramHeight), pixelsPerCm),
            measuredCircle(diameter, pixelsPerCm),
        };
    }));

    // The number picks the answer box and must differ between calls. The four shapes take 1 to 4,
    // and the question on circumference takes 5.
    const auto askArea = [&](const char* shape, int number, double area) {
        sheet.part(firstSkill, "{}", shape)
            .answer("{} cm²", twoPlacesWhereNotExact(numbered(boxes, number), area));
    };
    sheet.columns();
    // Dividing by 2.0 keeps the half that whole-number division would drop: a base of 3 and a
    // height of 5 give 7.5, not 7.
    askArea("Triangle", 1, triangleBase * triangleHeight / 2.0);
    askArea("Trapezium", 2, (trapeziumTop + trapeziumBase) * trapeziumHeight / 2.0);
    sheet.nextColumn();
    askArea("Parallelogram", 3, parallelogramBase * parallelogramHeight);
    // The figure is given the diameter but circleArea takes the radius, so a diameter of 5 is
    // passed on as 2.5.
    askArea("Circle", 4, circleArea(diameter / 2.0));
    sheet.fullWidth();
    // The circumference is 2πr, so the radius is the circumference over 2π: 20 cm gives about 3.18
    // cm.
    sheet
        .part(secondSkill, "Another circle has a circumference of {}. What is its radius?",
              inCm(circumference))
        .answer("{} cm", twoPlacesWhereNotExact(numbered(boxes, 5), circumference / (2 * pi)));
}

}  // namespace

void higherAreas(Sheet& sheet, Draw& draw) {
    areas(sheet, draw, "U3qu4ansbox");
}

void foundationAreas(Sheet& sheet, Draw& draw) {
    areas(sheet, draw, "U3fqu11ansbox");
}

}  // namespace tickmark
