// The volume of a frustum, whose upper radius follows from similar triangles.
#include "figures/measured_solids.h"
#include "units/common/measures.h"

namespace tickmark {

void frustumVolume(Sheet& sheet, Draw& draw) {
    const int tipHeight = draw.integer(2, 8);
    const int scale = draw.integer(2, 5);
    const int tipRadius = scale;
    // Both lengths of the small cone grow by the same factor, which makes the cones similar. The
    // page never states the small radius: the student has to find it from the heights.
    const int height = tipHeight * scale;
    const int radius = tipRadius * scale;
    // The whole cone less its tip. With a tip height of 2 and a scale of 3, the radii are 9 and 3
    // and the heights 6 and 2: (486π - 18π) / 3 = 156π, about 490.09.
    const double volume = (circleArea(radius) * height - circleArea(tipRadius) * tipHeight) / 3;

    sheet.columns({4, 3});
    sheet.figure(measuredFrustum(radius, height, tipHeight));
    sheet.nextColumn();
    sheet.text("A cone has a height of {} and a base radius of {}.", inCm(height), inCm(radius));
    sheet.text(
        "It is cut parallel to its base, and a small cone of height {} is taken off the top. The solid that "
        "is left is a frustum.",
        inCm(tipHeight));
    sheet.hint("Use the $π$ button on your calculator, and give your answer to 2 decimal places.");
    sheet.part(firstSkill, "Work out the volume of the frustum.")
        .answer("{} cm³", twoPlaces("U3qu7ansbox1", volume).wide(8))
        .below();
}

}  // namespace tickmark
