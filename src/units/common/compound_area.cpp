// The area of a shape in three pieces, and the area and perimeter of a sector.
#include "figures/one_scale.h"
#include "units/common/measures.h"

namespace tickmark {
namespace {

struct CompoundShape {
    bool hasTrapezium;
    CompoundLengths lengths;
    double area;
};

CompoundShape drawCompoundShape(Draw& draw) {
    const bool hasTrapezium = draw.integer(1, 2) == 1;
    const int diameter = draw.integer(4, 8);
    const int middle = draw.integer(2, 8);
    const int shortSide = draw.integer(1, 3);
    // The area is that of the lengths as they are labelled: to a tenth, and whole as the others where it is.
    const Number reach = Number::exactly(std::sqrt(diameter * diameter - shortSide * shortSide)).rounded(1);
    const Number straightPieces = hasTrapezium ? diameter * middle + (diameter + shortSide) * reach / 2
                                               : middle * shortSide + shortSide * reach / 2;
    return {hasTrapezium,
            {diameter, middle, reach, shortSide},
            circleArea(diameter / 2.0) / 2 + straightPieces.toDouble()};
}

// The angle is drawn as a number of steps.
struct SectorAngles {
    int fewestSteps, mostSteps, step;
};

void compoundAreaAndSector(Sheet& sheet, Draw& draw, const char* compoundBox, std::string_view sectorBoxes,
                           SectorAngles angles) {
    const CompoundShape shape = drawCompoundShape(draw);
    const int radius = draw.integer(2, 8);
    const int angle = angles.step * draw.integer(angles.fewestSteps, angles.mostSteps);
    const double share = angle / 360.0;
    // Side by side, a longer length drawn shorter would mislead. In pixels, the room that the shape needs
    // across its semicircle and along its short side for their right angles and labels, and the sector's
    // radius for its angle, whose label a narrow one holds only further out.
    constexpr double leastDiameter = 150, leastShortSide = 40;
    const double leastRadius = angle < 45 ? 90 : 70;
    const double leastPixelsPerCm = std::max(leastDiameter / shape.lengths.diameter.toDouble(),
                                             leastShortSide / shape.lengths.shortSide.toDouble());
    std::vector<Figure> figures = atOneScale(
        [&](double pixelsPerCm) {
            return std::vector{
                inCentimetres(shape.hasTrapezium ? semicircleRectangleTrapezium(shape.lengths)
                                                 : triangleParallelogramSemicircle(shape.lengths),
                              1, pixelsPerCm, leastPixelsPerCm),
                inCentimetres(measuredSector(inCm(radius), angle), radius, pixelsPerCm, leastRadius)};
        },
        Room::OwnColumns);

    hintAtRoundingWithPi(sheet);
    sheet.columns();
    sheet.text("This shape is made from {}.", shape.hasTrapezium
                                                  ? "a semicircle, a rectangle and a trapezium"
                                                  : "a triangle, a parallelogram and a semicircle");
    sheet.figure(std::move(figures[0]));
    sheet.part(firstSkill, "Use the lengths shown to find its area.")
        .answer("{} cm²", twoPlacesWhereNotExact(compoundBox, shape.area))
        .below();

    sheet.nextColumn();
    sheet.text("One sector is cut from a circle. The sector has radius {} and angle {}°.", inCm(radius),
               angle);
    sheet.figure(std::move(figures[1]));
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
