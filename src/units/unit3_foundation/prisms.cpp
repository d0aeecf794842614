// The volumes and surface areas of a cuboid, a triangular prism and a cylinder.
#include "figures/measured_solids.h"
#include "figures/one_scale.h"
#include "units/common/measures.h"

namespace tickmark {
namespace {

// The slope is the length of each of the two equal sides, and must satisfy slope² = height² +
// (base / 2)².
struct IsoscelesTriangle {
    int height, base, slope;
};

// Half of each base makes a whole-number right-angled triangle with the height and slope, such as
// 3, 4, 5 from the base of 8. A new entry needs an even base to keep this.
constexpr std::array<IsoscelesTriangle, 3> crossSections{{{3, 8, 5}, {6, 16, 10}, {5, 24, 13}}};

}  // namespace

void prisms(Sheet& sheet, Draw& draw) {
    const int depth = draw.integer(2, 4);
    const int height = draw.integer(5, 9);
    const int width = draw.integer(7, 9);
    const IsoscelesTriangle end = draw.oneOf(crossSections);
    const int length = draw.integer(11, 25);
    const int diameter = draw.integer(2, 6);
    const int cylinderHeight = draw.integer(5, 10);
    // The whole-number division loses nothing, because each base is even: 8 * 3 / 2 is 12.
    const int endArea = end.base * end.height / 2;

    sheet.text("Here are three closed solids.");
    hintAtRoundingWithPi(sheet);
    sheet.figures(atOneScale([&](double pixelsPerCm) {
        return std::vector{
            named(measuredCuboid(width, depth, height, pixelsPerCm), "Cuboid"),
            named(measuredPrism(end.base, end.height, end.slope, length, pixelsPerCm), "Triangular prism"),
            named(measuredCylinder(diameter, cylinderHeight, pixelsPerCm), "Cylinder"),
        };
    }));

    SolidParts parts(sheet, "U3fqu13ansbox", 7);
    sheet.columns();
    sheet.text("Work out the **volume** of:");
    parts.volume(firstSkill, "the cuboid", width * depth * height);
    parts.volume(firstSkill, "the prism", endArea * length);
    // Dividing by 2.0 keeps the half when the diameter is odd: 5 gives a radius of 2.5, where
    // dividing by 2 would give 2.
    parts.volume(firstSkill, "the cylinder", circleArea(diameter / 2.0) * cylinderHeight);
    sheet.nextColumn();
    sheet.text("Work out the **total surface area** of:");
    parts.area(firstSkill, "the cuboid", 2 * (width * depth + depth * height + height * width));
    // Two triangular ends, then three rectangles that share the prism's length, one on the base
    // and two on the slopes. The 3, 8, 5 triangle with length 11 gives 24 + 18 * 11 = 222.
    parts.area(firstSkill, "the prism", 2 * endArea + (end.base + 2 * end.slope) * length);
    parts.area(firstSkill, "the cylinder", closedCylinderArea(diameter, cylinderHeight));
}

}  // namespace tickmark
