// The volumes of a cylinder, a cone, a sphere and a pyramid, and the surface areas of the first three.
#include "figures/measured_solids.h"
#include "figures/one_scale.h"
#include "units/common/measures.h"

namespace tickmark {

void curvedSolids(Sheet& sheet, Draw& draw) {
    const int cylinderHeight = draw.integer(5, 9);
    const int cylinderDiameter = draw.integer(2, 4);
    // No one cone has this slant and this height, so each has a cone of its own.
    const int slant = draw.integer(7, 9);
    const int coneDiameter = draw.integer(4, 6);
    const int coneHeight = draw.integer(2, 3);
    const int radius = draw.integer(2, 6);
    const int pyramidHeight = draw.integer(2, 9);
    const int baseArea = draw.integer(10, 19);

    sheet.text("Here are five solids.");
    hintAtRoundingWithPi(sheet);
    sheet.figures(atOneScale([&](double pixelsPerCm) {
        return std::vector{
            named(measuredCylinder(cylinderDiameter, cylinderHeight, pixelsPerCm), "Cylinder"),
            named(coneWithHeight(coneDiameter, coneHeight, pixelsPerCm), "Cone A"),
            named(coneWithSlant(coneDiameter, slant, pixelsPerCm), "Cone B"),
            // With room underneath, where the others have a label.
            named(measuredSphere(radius, pixelsPerCm).mark({0, -radius}, {{0, -40}}), "Sphere"),
            named(measuredPyramid(baseArea, pyramidHeight, pixelsPerCm), "Pyramid"),
        };
    }));

    SolidParts parts(sheet, "U3qu6ansbox", 6);
    sheet.columns({10, 13});
    sheet.text("Work out the **volume** of:");
    parts.volume(firstSkill, "the cylinder", circleArea(cylinderDiameter / 2.0) * cylinderHeight);
    parts.volume(firstSkill, "cone A", circleArea(coneDiameter / 2.0) * coneHeight / 3);
    parts.volume(firstSkill, "the sphere", 4 * circleArea(radius) * radius / 3);
    parts.volume(firstSkill, "the pyramid", baseArea * pyramidHeight / 3.0);
    sheet.nextColumn();
    sheet.text("Work out the **surface area** of:");
    parts.area(secondSkill, "the closed cylinder (**total**)",
               closedCylinderArea(cylinderDiameter, cylinderHeight));
    parts.area(secondSkill, "cone B (**curved** part only)", pi * coneDiameter / 2 * slant);
    parts.area(secondSkill, "the sphere", 4 * circleArea(radius));
}

}  // namespace tickmark
