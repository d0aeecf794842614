// The area of a shape in three pieces, and the area and perimeter of a sector.
#include "units/common/measures.h"

namespace tickmark {
namespace {

void askCompoundArea(Sheet& sheet, Draw& draw, const char* boxName) {
    const bool hasTrapezium = draw.integer(1, 2) == 1;
    const int diameter = draw.integer(4, 8);
    const int middle = draw.integer(2, 8);
    const int shortSide = draw.integer(1, 3);
    // The area is that of the lengths as they are labelled: to a tenth, and whole as the others where it is.
    const Number reach = Number::exactly(std::sqrt(diameter * diameter - shortSide * shortSide)).rounded(1);
    const Number straightPieces = hasTrapezium ? diameter * middle + (diameter + shortSide) * reach / 2
                                               : middle * shortSide + shortSide * reach / 2;

    const CompoundLengths lengths{diameter, middle, reach, shortSide};
    sheet.text("This shape is made from {}.", hasTrapezium ? "a semicircle, a rectangle and a trapezium"
                                                           : "a triangle, a parallelogram and a semicircle");
    sheet.figure(hasTrapezium ? semicircleRectangleTrapezium(lengths)
                              : triangleParallelogramSemicircle(lengths));
    sheet.part(firstSkill, "Use the lengths shown to find its area.")
        .answer("{} cm²",
                twoPlacesWhereNotExact(boxName, circleArea(diameter / 2.0) / 2 + straightPieces.toDouble()))
        .below();
}

// The angle is drawn as a number of steps.
struct SectorAngles {
    int fewestSteps, mostSteps, step;
};

void compoundAreaAndSector(Sheet& sheet, Draw& draw, const char* compoundBox, std::string_view sectorBoxes,
                           SectorAngles angles) {
    hintAtRoundingWithPi(sheet);
    sheet.columns();
    askCompoundArea(sheet, draw, compoundBox);

    const int radius = draw.integer(2, 8);
    const int angle = angles.step * draw.integer(angles.fewestSteps, angles.mostSteps);
    const double share = angle / 360.0;
    sheet.nextColumn();
    sheet.text("One sector is cut from a circle. The sector has radius {} and angle {}°.", inCm(radius),
               angle);
    sheet.figure(measuredSector(inCm(radius), angle));
    sheet.part(secondSkill, "Find its area.")
        .answer("{} cm²", twoPlacesWhereNotExact(numbered(sectorBoxes, 6), share * circleArea(radius)));
    sheet.part(secondSkill, "Find its perimeter.")
        .answer("{} cm",
                twoPlacesWhereNotExact(numbered(sectorBoxes, 7), share * 2 * pi * radius + 2 * radius));
}

}  // namespace

void higherCompoundArea(Sheet& sheet, Draw& draw) {
    compoundAreaAndSector(sheet, draw, "U3qu5ansbox1", "U3qu4ansbox", {3, 8, 10});
}

void foundationCompoundArea(Sheet& sheet, Draw& draw) {
    compoundAreaAndSector(sheet, draw, "U3fqu12ansbox1", "U3fqu12ansbox", {1, 3, 90});
}

}  // namespace tickmark
