// Trigonometry with right angles: a side of a triangle, an angle of a triangle, and an angle inside a cuboid.
#include "figures/measured_solids.h"
#include "figures/measured_triangles.h"
#include "maths/trigonometry.h"
#include "units/common/measures.h"

namespace tickmark {
namespace {

// The right angle is at B′ and the known angle at C′, so A′B′ is the hypotenuse A′C′ times the
// sine. With 10 cm and 30°, the answer is 5 if the hypotenuse is given and 20 if A′B′ is.
void askSide(Sheet& sheet, Draw& draw) {
    const bool hypotenuseIsGiven = draw.integer(1, 2) == 1;
    const int side = draw.integer(5, 20);
    const int angle = draw.integer(30, 75);

    TriangleLabels labels{.corners = {"A′", "B′", "C′"}, .angles = {"", "", inDegrees(angle)}};
    labels.sides[hypotenuseIsGiven ? 1 : 2] = inCm(side);
    sheet.part(firstSkill, "In the diagram below, calculate side ${}$:", hypotenuseIsGiven ? "A′B′" : "A′C′")
        .answer("{} cm",
                twoPlaces("triginput1", hypotenuseIsGiven ? side * sine(angle) : side / sine(angle)));
    sheet.figure(rightAngledTriangle(labels, angle).fit(200, 125));
}

void askAngle(Sheet& sheet, Draw& draw) {
    const bool isNextToSide = draw.integer(1, 2) == 1;
    const int side = draw.integer(5, 12);
    const int hypotenuse = draw.integer(13, 20);
    // The factor 1.0 prevents a division of whole numbers, which would give 0. The side is at most
    // 12 and the hypotenuse at least 13, so the ratio stays below 1 and the triangle exists.
    const double ratio = 1.0 * side / hypotenuse;

    TriangleLabels labels{{"D′", "E′", "F′"}, {"", inCm(hypotenuse), inCm(side)}};
    // The known side is D′E′, next to the angle at D′ and opposite the one at F′: hence the cosine
    // for D′ and the sine for F′.
    labels.angles[isNextToSide ? 0 : 2] = "?";
    sheet.part(firstSkill, "In the diagram below, calculate angle ${}$:", isNextToSide ? "D′" : "F′")
        .answer("{}°", twoPlaces("triginput3", isNextToSide ? inverseCosine(ratio) : inverseSine(ratio)));
    // The shape is set by the angle at F′, whichever angle is asked for.
    sheet.figure(rightAngledTriangle(labels, inverseSine(ratio)).fit(200, 125));
}

}  // namespace

void rightAngledTrigonometry(Sheet& sheet, Draw& draw) {
    sheet.hint(
        "Give every answer to 2 decimal places, with angles in degrees. The diagrams are not drawn "
        "accurately.");
    sheet.columns();
    askSide(sheet, draw);

    // The cuboid's values come between the triangles', though it stands under them both.
    const char* angle = draw.integer(1, 2) == 1 ? "DFH" : "AGE";
    const int height = draw.integer(5, 12);
    const int width = draw.integer(15, 20);
    const int depth = draw.integer(5, 12);

    sheet.nextColumn();
    askAngle(sheet, draw);

    sheet.columns();
    // Both angles have the same size, so the letters change only the wording and the figure. The
    // tangent is the height over the diagonal of the base: for 15 by 8 and a height of 5, that is
    // 5 / 17, or 16.39°.
    sheet.part(secondSkill, "The diagram on the right shows a cuboid. Calculate angle ${}$:", angle)
        .answer("{}°", twoPlaces("triginput2", inverseTangent(height / std::hypot(width, depth))))
        .below();
    sheet.nextColumn();
    sheet.figure(letteredCuboid(width, depth, height, angle).fit(320, 160));
}

}  // namespace tickmark
