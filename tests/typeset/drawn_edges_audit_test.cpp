#include <gmock/gmock.h>

#include "figures/geometry.h"
#include "figures/measured_shapes.h"
#include "figures/measured_solids.h"
#include "figures/one_scale.h"
#include "figures/solids.h"
#include "ui/typeset/audit/drawn_edges.h"

namespace tickmark::typeset {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

std::string joined(const QStringList& faults) {
    return faults.join('\n').toStdString();
}

struct Lengths {
    double width, depth, height;
};

// A cuboid of the shape given, with its edges labelled with the lengths given, and a line through two of its
// corners, as a lettered cuboid of one fixed shape once drew it.
Figure fixedShapeCuboid(Lengths shape, Lengths lengths, std::string_view through) {
    Figure figure("A cuboid");
    const auto [base, top] = drawCuboid(figure, shape.width, shape.depth, shape.height);
    labelSide(figure, base[0], base[1], centimetres(lengths.width), top[0]);
    labelSide(figure, base[1], base[2], centimetres(lengths.depth), top[0]);
    labelSide(figure, base[0], top[0], centimetres(lengths.height), base[1]);
    const auto corner = [&](char letter) {
        return letter < 'E' ? top.at(letter - 'A') : base.at(letter - 'E');
    };
    figure.line(corner(through[0]), corner(through[1]), {.line = Ink::Blue, .width = 2.2});
    return figure.fit(225, 165).notDrawnAccurately();
}

TEST(DrawnEdgesAudit, FindsASlantingEdgeDrawnShorterThanAShorterOne) {
    // 14 by 12 by 5 on a shape 5.8 by 2.06 by 2.5: the depth runs back 2.06, under the 2.5 of the height
    // that it is longer than, as a depth shortened to 0.6 of 3.4 once was.
    const Figure cuboid = fixedShapeCuboid({5.8, 2.06, 2.5}, {14, 12, 5}, "AB");
    EXPECT_THAT(joined(lengthsOutOfOrderAsDrawn(cuboid)), HasSubstr("\"12cm\" is longer than \"5cm\""));
    // Run back as long as 2.9, it is drawn longer.
    EXPECT_THAT(lengthsOutOfOrderAsDrawn(fixedShapeCuboid({5.8, 2.9, 2.5}, {14, 12, 5}, "AB")), IsEmpty());
}

TEST(DrawnEdgesAudit, FindsALineThroughACornerThatItDoesNotJoinAndAlongAnEdge) {
    // 14 by 7 by 9 on a shape 5.8 by 1.512 by 3.4, whose depth runs back 1.25 across and 0.85 up: C stands at
    // (7.05, 4.25), and B at (5.8, 3.4) is 0.083 units, or 2.6 pixels at 31.9 a unit, off CE; from C, CE runs
    // 3.1 degrees off CB, within 2 pixels of it for 37 pixels.
    const std::string faults = joined(linesByCorners(fixedShapeCuboid({5.8, 1.512, 3.4}, {14, 7, 9}, "CE")));
    EXPECT_THAT(faults, HasSubstr("passes 2.6 px from the corner"));
    EXPECT_THAT(faults, HasSubstr("px along the edge"));
    // A face's diagonal, clear of every other corner.
    EXPECT_THAT(linesByCorners(fixedShapeCuboid({5.8, 1.512, 3.4}, {14, 7, 9}, "AF")), IsEmpty());
}

// A triangle on a base of 4 with its apex at (a, 8), and its height dashed from there, at 19 pixels a unit.
Figure triangleWithHeight(double apex) {
    Figure figure("A triangle");
    figure.polygon({{0, 0}, {4, 0}, {apex, 8}}, style::shaded);
    figure.line({apex, 8}, {apex, 0}, {.line = Ink::Blue, .width = 1.5, .dashed = true});
    return figure.pixelsPerUnit(19);
}

TEST(DrawnEdgesAudit, FindsADashedHeightThatMergesWithASide) {
    // An apex 0.12 beyond the base's end stands 2.3 pixels off the side, which the height runs beside all
    // the way down; 1.5 short of it, 28.5 pixels, the two part at 11 degrees.
    EXPECT_THAT(joined(linesByCorners(triangleWithHeight(4.12))), HasSubstr("The dashed line from"));
    EXPECT_THAT(linesByCorners(triangleWithHeight(2.5)), IsEmpty());
    // As the areas draw such a triangle, its height measured beside it, and a parallelogram whose height
    // from the top's near corner would stand 0.13 short of the base's end, 2.2 pixels at 17 a unit.
    EXPECT_THAT(linesByCorners(measuredTriangle(4, 8, 9, 19)), IsEmpty());
    EXPECT_THAT(linesByCorners(measuredParallelogram(4, 7, 8, 17)), IsEmpty());
}

// Every solid that carries its lengths, with the lengths in each order, equal ones too: a longer length is
// drawn longer, slanting edges included, and no line passes by a corner it does not join.
TEST(DrawnEdgesAudit, SolidsDrawTheirLengthsInTheirOrder) {
    const std::vector<std::pair<std::string, Figure>> solids{
        {"the depth between the width and the height", letteredCuboid(14, 12, 5, "BH")},
        {"the depth as long as the height", letteredCuboid(16, 6, 6, "CE")},
        {"a diagonal near the top's edge", letteredCuboid(14, 7, 9, "CE")},
        {"the depth the longest", letteredCuboid(5, 13, 8, "AG")},
        {"a cube's diagonal DF, which would run down beside BF", letteredCuboid(12, 12, 12, "DF")},
        {"a cube's diagonal CE", letteredCuboid(12, 12, 12, "CE")},
        {"an angle", letteredCuboid(17, 12, 6, "DFH")},
        {"the notes' cuboid", letteredCuboid(9, 5, 4, "EGA")},
        {"a cuboid, its depth the shortest", measuredCuboid(9, 3, 8)},
        {"a cuboid, its depth between", measuredCuboid(6, 5, 4)},
        {"a cuboid, its depth as long as its width", measuredCuboid(6, 6, 4)},
        {"a cuboid, its depth the longest", measuredCuboid(3, 10, 4)},
        {"a long prism, drawn out of scale", measuredPrism(8, 3, 5, 25)},
        {"a prism a little longer than its base", measuredPrism(16, 6, 10, 17)},
        {"a prism as long as its base", measuredPrism(12, 8, 10, 12)},
        {"a short prism", measuredPrism(12, 8, 10, 5)},
        {"a cylinder", measuredCylinder(4, 7)},
        {"a low cone", coneWithHeight(5, 2)},
        {"a cone by its slant", coneWithSlant(5, 9)},
        {"a pyramid", measuredPyramid(15, 9)},
        {"a low pyramid, whose hidden edges would run beside its front ones", measuredPyramid(17, 2, 17)},
        {"a frustum", measuredFrustum(10, 15, 6)},
    };
    for (const auto& [about, solid] : solids) {
        EXPECT_THAT(lengthsOutOfOrderAsDrawn(solid), IsEmpty()) << about;
        EXPECT_THAT(linesByCorners(solid), IsEmpty()) << about;
    }
}

TEST(DrawnEdgesAudit, AnEdgeRunningBackIsShortenedOnlyWhileItKeepsItsOrder) {
    struct Case {
        const char* about;
        double length, usual;
        std::vector<DrawnEdge> others;
        double drawn;
    };
    const std::vector<Case> cases{
        {"room to be shortened", 12, 7.26, {{14, 14}, {5, 5}}, 7.26},
        {"as long as another", 6, 3.63, {{16, 16}, {6, 6}}, 6},
        // A tenth longer than the 4 it is longer than, and a tenth short of the 6.
        {"shortened too far", 5, 3.02, {{4, 4}, {6, 6}}, 4.4},
        {"not shortened enough", 5, 6, {{4, 4}, {6, 6}}, 6 / 1.1},
        {"the longest", 25, 15.1, {{8, 8}, {3, 3}}, 15.1},
        {"between two that leave no room", 5, 1, {{4.9, 4.9}, {5.1, 5.1}}, std::sqrt(4.9 * 5.1)},
    };
    for (const auto& [about, length, usual, others, drawn] : cases)
        EXPECT_NEAR(recedingLength(length, usual, others), drawn, 1e-9) << about;
}

}  // namespace
}  // namespace tickmark::typeset
