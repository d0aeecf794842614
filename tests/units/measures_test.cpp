#include <gmock/gmock.h>

#include "figures/measured_shapes.h"
#include "figures/measured_solids.h"
#include "figures/measured_triangles.h"
#include "figures/one_scale.h"
#include "figures/solids.h"
#include "units/worked_cases.h"

namespace tickmark {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Measures, Areas) {
    // A triangle 3 by 5, a trapezium 4 high between 3 and 7, a parallelogram 7 by 4, and a diameter of 5.
    const std::vector<double> draws{2, 3, 5, 4, 4, 3, 7, 9, 7, 4, 5, 30};
    for (const auto& [question, prefix] : {std::pair("H3.4", "U3qu4ansbox"), {"F3.11", "U3fqu11ansbox"}}) {
        expectMarks(question, draws,
                    {
                        {"all right", boxes(prefix, {"7.5", "20", "28.00", "19.63", "4.77"}), {4, 1}},
                        {"sloping sides, and other roundings",
                         boxes(prefix, {"9", "25", "63", "19.635", "4.8"}),
                         {0, 0}},
                    });
    }
    // The first two sloping sides were drawn no longer than their heights.
    EXPECT_THAT(wordingOf("H3.4", draws),
                AllOf(HasSubstr("height 5 centimetres and a sloping side of 6 centimetres"),
                      HasSubstr("height 4 centimetres and a sloping side of 5 centimetres"),
                      HasSubstr("height 4 centimetres and a sloping side of 9 centimetres")));
}

// The first label that reads so, or the end of the figure's labels where none does.
std::vector<Label>::const_iterator labelReading(const Figure& figure, std::string_view text) {
    return std::ranges::find_if(figure.labels,
                                [&](const Label& label) { return plainText(label.text) == text; });
}

bool hasPointAt(const Figure& figure, Point point, double within = 1e-9) {
    for (const Path& path : figure.paths) {
        for (const Spot& spot : path.spots) {
            if ((spot.at - point).length() < within) return true;
        }
    }
    return false;
}

std::vector<Point> cornersOf(const Path& path) {
    std::vector<Point> corners;
    for (const Spot& spot : path.spots) corners.push_back(spot.at);
    return corners;
}

// The dashed blue line of the height, from where it starts to its foot.
std::vector<Point> heightOf(const Figure& figure) {
    for (const Path& path : figure.paths) {
        if (path.style.line == Ink::Blue && path.style.dashed) return cornersOf(path);
    }
    return {};
}

TEST(Measures, ShapesAreDrawnFromTheirLengths) {
    // The sloping side of 5 on a height of 4 reaches 3 along. On a base of 2 the triangle is obtuse, and the
    // parallelogram's far end is 5 along, so their heights fall beyond the base.
    struct Case {
        const char* about;
        Figure shape;
        std::vector<Point> corners, height;
    };
    const std::vector<Case> cases{
        {"acute triangle", measuredTriangle(6, 4, 5), {{0, 0}, {6, 0}, {3, 4}}, {{3, 4}, {3, 0}}},
        {"obtuse triangle", measuredTriangle(2, 4, 5), {{0, 0}, {2, 0}, {3, 4}}, {{3, 4}, {3, 0}}},
        {"trapezium", measuredTrapezium(2, 8, 4, 5), {{0, 0}, {8, 0}, {5, 4}, {3, 4}}, {{3, 4}, {3, 0}}},
        {"leaning parallelogram",
         measuredParallelogram(2, 4, 5),
         {{0, 0}, {2, 0}, {5, 4}, {3, 4}},
         {{5, 4}, {5, 0}}},
    };
    for (const auto& [about, shape, corners, height] : cases) {
        EXPECT_EQ(cornersOf(shape.paths.front()), corners) << about;
        EXPECT_EQ(heightOf(shape), height) << about;
    }
    // A rectangle 8 by 5 with a trapezium 6 long narrowing to 2; a triangle with sides 6 and 8 on a
    // parallelogram of base 9.
    const Figure trapezium = semicircleRectangleTrapezium({8, 5, 6, 2});
    const Figure triangle = triangleParallelogramSemicircle({10, 9, 8, 6});
    for (const Point corner : {Point(5, 4), Point(5, -4), Point(11, 1), Point(11, -1)})
        EXPECT_TRUE(hasPointAt(trapezium, corner)) << corner.x << ", " << corner.y;
    for (const Point corner : {Point(0, 6), Point(8, 6), Point(9, 0), Point(17, 6)})
        EXPECT_TRUE(hasPointAt(triangle, corner)) << corner.x << ", " << corner.y;
    EXPECT_TRUE(trapezium.caption.empty() && triangle.caption.empty());
}

// The dashed grey lines that carry a base on, from the base's end.
std::vector<std::vector<Point>> extensionsOf(const Figure& figure) {
    std::vector<std::vector<Point>> lines;
    for (const Path& path : figure.paths) {
        if (path.style.line == Ink::Muted && path.style.dashed) lines.push_back(cornersOf(path));
    }
    return lines;
}

TEST(Measures, ABaseRunsOnToAFootBeyondIt) {
    // A sloping side of 7 on a height of 5 reaches 4.90 along, 0.90 beyond a base of 4: 14.4 pixels at 16 a
    // centimetre, clear of the side. The right angle's 13 pixels are 0.81 cm, which would reach back into
    // the shape, whose side stands 4.15 along that high, so it stands beyond the foot, and the base runs on
    // under it to 4.90 + 0.81.
    const Figure triangle = measuredTriangle(4, 5, 7, 16);
    const double foot = std::sqrt(24.0);
    EXPECT_EQ(heightOf(triangle), (std::vector<Point>{{foot, 5}, {foot, 0}}));
    ASSERT_EQ(extensionsOf(triangle).size(), 1U);
    const std::vector<Point> extension = extensionsOf(triangle).front();
    EXPECT_EQ(extension.front(), Point(4, 0));
    EXPECT_NEAR(extension.back().x, foot + 13.0 / 16, 1e-9);
}

TEST(Measures, AHeightWithNoRoomForItsLabelIsMeasuredBesideTheShape) {
    // A height of 2 at 16 pixels a centimetre is 32 pixels, whose label would stand 11.5 pixels up, into the
    // base and its right angle. So the triangle keeps the scale, and an arrow right of its base's end, 12
    // pixels (0.75 cm) beyond it, gives the height. At its own scale it has room inside.
    const Figure low = measuredTriangle(10, 2, 9, 16);
    EXPECT_EQ(low.sizing, Figure::Sizing::Fixed);
    const auto labelOf = [](const Figure& figure) { return *labelReading(figure, "2cm"); };
    EXPECT_EQ(labelOf(low).at, Point(10.75, 1));
    EXPECT_LT(labelOf(measuredTriangle(10, 2, 9)).at.x, 10);
}

// A height whose foot stands within 13 pixels of its side's would run along the side and merge with it, so
// an arrow 12 pixels right of the shape measures it instead, level with the top and the base, with no line
// of its own. A sloping side of 9 on a height of 8 reaches 4.12 along: 0.12 cm or 2.3 pixels beyond a base
// of 4 at 19 pixels a centimetre, or 0.88 cm, 12.3 pixels, short of a base of 5 at 14.
TEST(Measures, AHeightThatWouldMergeWithItsSideIsMeasuredBesideTheShape) {
    const double reach = std::sqrt(17.0);
    for (const auto& [about, triangle, arrowAt] :
         {std::tuple("just beyond the base", measuredTriangle(4, 8, 9, 19), reach + 12.0 / 19),
          std::tuple("just short of the base's end", measuredTriangle(5, 8, 9, 14), 5 + 12.0 / 14)}) {
        EXPECT_THAT(heightOf(triangle), testing::IsEmpty()) << about;
        EXPECT_THAT(extensionsOf(triangle), testing::IsEmpty()) << about;
        const auto label = labelReading(triangle, "8cm");
        ASSERT_NE(label, triangle.labels.end()) << about;
        EXPECT_NEAR(label->at.x, arrowAt, 1e-9) << about;
        EXPECT_NEAR(label->at.y, 4, 1e-9) << about;
    }
}

TEST(Measures, AHeightsLabelKeepsRoomForTheSpaceBeforeItsUnit) {
    // A top of 2 on a sloping side of 7 and a height of 6 starts 3.61 along. At 17 pixels a centimetre, 9
    // pixels either side of the label's middle, the right side stands 37.7 pixels from that corner and the
    // left 33.8: short of the 40 that "6 cm" takes with the space before its unit, its gap and room off the
    // side. The far end stands 6.7 pixels from the base's end, too near for a height of its own. So the
    // height keeps its line, and an arrow 12 pixels right of the base's end gives its length.
    const Figure trapezium = measuredTrapezium(2, 6, 6, 7, 17);
    const double reach = std::sqrt(13.0);
    EXPECT_EQ(heightOf(trapezium), (std::vector<Point>{{reach, 6}, {reach, 0}}));
    // The base is 6 cm too, and is labelled under it.
    const auto byTheArrow = [](const Label& label) {
        return plainText(label.text) == "6cm" && std::abs(label.at.x - (6 + 12.0 / 17)) < 1e-9 &&
               std::abs(label.at.y - 3) < 1e-9;
    };
    EXPECT_EQ(std::ranges::count_if(trapezium.labels, byTheArrow), 1);
}

TEST(Measures, AHeightBesideASideTooCloseForItsLabelDropsFromTheFarEnd) {
    // A top of 3 on a sloping side of 7 and a height of 6 starts 3.61 along and ends at 6.61, 1.61 cm or 22.5
    // pixels beyond the base of 5 at 14 pixels a centimetre. 9 pixels either side of the label's middle (0.36
    // of the way up), the top's near corner has 26.9 pixels to the left side and 25.2 to the right one,
    // short of the 40 that "6 cm" takes with its gap and room off the side. So the height drops from the far
    // end, outside the shape.
    const Figure narrow = measuredTrapezium(3, 5, 6, 7, 14);
    const double farEnd = std::sqrt(13.0) + 3;
    EXPECT_EQ(heightOf(narrow), (std::vector<Point>{{farEnd, 6}, {farEnd, 0}}));
}

// A prism's slopes are labelled and marked equal on the one end: the near end, or the far end where the
// near end's slope is seen against the roof, as on an end 16 wide and 6 high. Its length of 13 runs back at
// its full length, as every edge that runs back does.
TEST(Measures, APrismsSlopesAreMarkedEqualOnTheEndThatGivesTheirLength) {
    for (const auto& [width, height, farEnd] : {std::tuple(16.0, 6.0, true), std::tuple(12.0, 8.0, false)}) {
        Figure scratch("A prism");
        const auto [front, back] = drawTriangularPrism(scratch, width, height, 13);
        const auto& end = farEnd ? back : front;
        const Figure prism = measuredPrism(width, height, 10, 13);
        const auto onSlope = [&](Point point) {
            for (const Point foot : {end[0], end[1]}) {
                const Point along = end[2] - foot, off = point - foot;
                const double cross = along.x * off.y - along.y * off.x;
                if (std::abs(cross) < 1e-9 && off.x * along.x + off.y * along.y > 0) return true;
            }
            return false;
        };
        // The marks are drawn at a size of their own round a point on a slope: its equal-side dashes.
        int marked = 0;
        for (const Path& path : prism.paths) {
            const bool isMark =
                path.spots.size() > 1 && std::ranges::all_of(path.spots, [&](const Spot& spot) {
                    return spot.at == path.spots[0].at;
                });
            if (isMark && path.style.line == Ink::Line && onSlope(path.spots[0].at)) ++marked;
        }
        EXPECT_EQ(marked, 2) << width << " by " << height;
        const auto slopeLabel = labelReading(prism, "10cm");
        ASSERT_NE(slopeLabel, prism.labels.end());
        EXPECT_TRUE(onSlope(slopeLabel->at)) << width << " by " << height;
    }
}

TEST(Measures, SolidsAreDrawnFromTheirLengths) {
    // A slant of 5 over a radius of 3 stands 4 high. A cone 20 high with a radius of 16, cut 5 below its
    // apex, leaves a top of radius 4, 15 up.
    struct Case {
        const char* about;
        Figure solid;
        std::vector<Point> points;
    };
    const std::vector<Case> cases{
        {"cylinder", measuredCylinder(4, 9), {{2, 9}, {-2, 0}}},
        {"cone by its height", coneWithHeight(6, 2), {{0, 2}, {3, 0}}},
        {"cone by its slant", coneWithSlant(6, 5), {{0, 4}, {3, 0}}},
        // Its base 1.6 times as wide as it is deep: 4 by 2.5.
        {"pyramid", measuredPyramid(10, 7), {{4, 0}}},
        {"frustum", measuredFrustum(16, 20, 5), {{0, 20}, {0, 15}, {16, 0}}},
        {"prism", measuredPrism(16, 6, 10, 11), {{8, 6}, {16, 0}}},
        {"cuboid", measuredCuboid(9, 2, 5), {{9, 0}, {9, 5}, {0, 5}}},
    };
    for (const auto& [about, solid, points] : cases) {
        for (const Point point : points) EXPECT_TRUE(hasPointAt(solid, point)) << about << " " << point.x;
        EXPECT_TRUE(solid.caption.empty()) << about;
    }
    // An end 8 by 3 has slopes close to the usual way back, so it runs back at 48.9 degrees, 0.658 across
    // and 0.753 up for each centimetre. Beside a length of 25, in room 270 by 150, that is 6.9 pixels a
    // centimetre and an end 21 pixels high: too low to hold its right angle clear of its slopes, so it is
    // drawn out of scale. Beside a length of 12 it is 12.5 pixels a centimetre and 37 pixels high, which is
    // to scale but too low for the label of its height, which stands beside the far end, right of its corner
    // at 15.89.
    const Figure longer = measuredPrism(8, 3, 5, 25);
    EXPECT_EQ(plainText(longer.caption), "Not drawn accurately");
    // Drawn out of scale, its end 8 wide and 4.4 high runs back the usual way, 0.827 across and 0.562 up,
    // as far as leaves it, fitted to the room, 48 pixels high: to 150 x 4.4 / 48 = 13.75 high in all, a far
    // corner 9.35 up and 9.35 x 0.827 / 0.562 = 13.75 across, at (21.75, 9.35), with its height's label
    // beside it.
    EXPECT_TRUE(hasPointAt(longer, {21.75, 9.35}, 0.01));
    const auto longerHeight = labelReading(longer, "3cm");
    ASSERT_NE(longerHeight, longer.labels.end());
    EXPECT_GT(longerHeight->at.x, 21.75);
    const Figure lower = measuredPrism(8, 3, 5, 12);
    EXPECT_TRUE(lower.caption.empty());
    const auto heightLabel = labelReading(lower, "3cm");
    ASSERT_NE(heightLabel, lower.labels.end());
    EXPECT_GT(heightLabel->at.x, 15.89);
}

// Where the corner lettered so stands.
Point cornerLettered(const Figure& figure, char letter) {
    const auto label = labelReading(figure, std::string(1, letter));
    EXPECT_NE(label, figure.labels.end()) << letter;
    return label == figure.labels.end() ? Point() : label->at;
}

TEST(Measures, ALetteredCuboidDrawsItsDiagonalLongerThanEveryEdge) {
    // Seen from the front, one space diagonal runs back against the slant of the depth: in a cuboid 16 wide,
    // 9 deep and 5 high it was drawn a third as long as the width. Each of the four, in cuboids as wide,
    // deep and high as the page's may be, is drawn longer than every edge, between the corners that its
    // letters name, on a cuboid whose top is ABCD and base EFGH, A over E.
    const std::vector<std::array<int, 3>> cuboids{{16, 9, 5},   {12, 5, 12}, {18, 12, 5},
                                                  {12, 12, 12}, {12, 5, 5},  {14, 12, 5}};
    for (const auto& [width, depth, height] : cuboids) {
        for (const std::string diagonal : {"AG", "BH", "CE", "DF"}) {
            const std::string about = fmt::format("{} of {} by {} by {}", diagonal, width, depth, height);
            const Figure cuboid = letteredCuboid(width, depth, height, diagonal);
            double longestEdge = 0;
            for (const Path& face : cuboid.paths) {
                if (!face.closed || face.style.fill == Ink::None) continue;
                for (std::size_t at = 0; at < face.spots.size(); ++at) {
                    const Point from = face.spots[at].at, to = face.spots[(at + 1) % face.spots.size()].at;
                    longestEdge = std::max(longestEdge, (to - from).length());
                }
            }
            const auto blue =
                std::ranges::find(cuboid.paths, Ink::Blue, [](const Path& path) { return path.style.line; });
            ASSERT_NE(blue, cuboid.paths.end()) << about;
            ASSERT_EQ(blue->spots.size(), 2U) << about;
            EXPECT_GT((blue->spots[1].at - blue->spots[0].at).length(), 1.1 * longestEdge) << about;
            EXPECT_TRUE(blue->spots[0].at == cornerLettered(cuboid, diagonal[0])) << about;
            EXPECT_TRUE(blue->spots[1].at == cornerLettered(cuboid, diagonal[1])) << about;

            // Each top corner straight over the one under it, and the top going round ABCD.
            const Point up = cornerLettered(cuboid, 'A') - cornerLettered(cuboid, 'E');
            for (const auto& [over, under] : {std::pair('B', 'F'), std::pair('C', 'G'), std::pair('D', 'H')})
                EXPECT_LT((cornerLettered(cuboid, over) - cornerLettered(cuboid, under) - up).length(), 1e-9);
            EXPECT_NEAR(up.x, 0, 1e-9) << about;
            const auto side = [&](char from, char to) {
                return cornerLettered(cuboid, to) - cornerLettered(cuboid, from);
            };
            EXPECT_LT((side('A', 'B') + side('C', 'D')).length(), 1e-9) << about;
            EXPECT_LT((side('B', 'C') + side('D', 'A')).length(), 1e-9) << about;
        }
    }
}

// Rectangles of these sizes, each with room 100 pixels square; one may be not drawn accurately, or turn
// down any scale that it is offered.
// One may also keep room for 2 more units on its right at a shared scale, as a label beside it would.
std::vector<Figure> rectangles(const std::vector<Point>& sizes, double pixels, int inaccurate, int declining,
                               int growing) {
    std::vector<Figure> row;
    for (int index = 0; index < static_cast<int>(sizes.size()); ++index) {
        Figure& figure = row.emplace_back("A rectangle");
        figure.rectangle({}, sizes[index]);
        if (index == growing && pixels > 0) figure.include({sizes[index].x + 2, 0});
        scaleWithin(figure, {100, 100}, index == declining ? 0 : pixels);
        if (index == inaccurate) figure.notDrawnAccurately();
    }
    return row;
}

TEST(Measures, ARowOfShapesSharesAScaleWhereEachStaysLegible) {
    struct Case {
        const char* about;
        std::vector<Point> sizes;
        int inaccurate = -1, declining = -1, growing = -1;
        std::vector<double> scales;  // pixels a unit
        std::vector<bool> saidInaccurate;
        Room room = Room::Shared;
    };
    const std::vector<Case> cases{
        // Each within 100 high, and 200 wide together: 100 / 3 for the taller, and 200 / 6.
        {"the taller decides", {{4, 2}, {2, 3}}, -1, -1, -1, {100.0 / 3, 100.0 / 3}, {false, false}},
        // 200 / 8, the wider taking more than its own room.
        {"the widths together decide", {{6, 2}, {2, 2}}, -1, -1, -1, {25, 25}, {false, false}},
        // 100 / 6 leaves the narrow one 33 pixels across, which is small but legible.
        {"a small one keeps the scale", {{4, 2}, {2, 6}}, -1, -1, -1, {100.0 / 6, 100.0 / 6}, {false, false}},
        // 200 / 8.3 would leave the small one 7 pixels across: it is drawn 20 across, not filling its 100.
        {"one too small to read", {{8, 2}, {0.3, 0.3}}, -1, -1, -1, {200 / 8.3, 20 / 0.3}, {false, true}},
        {"one not drawn accurately",
         {{4, 2}, {2, 3}, {10, 10}},
         2,
         -1,
         -1,
         {100.0 / 3, 100.0 / 3, 10},
         {false, false, true}},
        // 200 / 7, which the narrow one turns down: it keeps its own, and says so.
        {"one turns the scale down", {{4, 2}, {3, 1}}, -1, 1, -1, {200.0 / 7, 100.0 / 3}, {false, true}},
        // 200 / 6, at which the first grows to 6 across: the row narrows to 200 / 8.
        {"one grows at the shared scale", {{4, 2}, {2, 2}}, -1, -1, 0, {25, 25}, {false, false}},
        // In columns of their own, the wider may not take the narrower's room: 100 / 4.
        {"each keeps to its own column",
         {{4, 2}, {2, 3}},
         -1,
         -1,
         -1,
         {25, 25},
         {false, false},
         Room::OwnColumns},
        // 100 / 8 leaves the small one 4 pixels across: it fills its own column, 100 / 0.3, and says so.
        {"one too small for its column",
         {{8, 2}, {0.3, 0.3}},
         -1,
         -1,
         -1,
         {12.5, 100 / 0.3},
         {false, true},
         Room::OwnColumns},
        {"one turns the column's scale down",
         {{4, 2}, {3, 1}},
         -1,
         1,
         -1,
         {25, 100.0 / 3},
         {false, true},
         Room::OwnColumns},
    };
    for (const auto& [about, sizes, inaccurate, declining, growing, scales, saidInaccurate, room] : cases) {
        const std::vector<Figure> row = atOneScale(
            [&](double pixels) { return rectangles(sizes, pixels, inaccurate, declining, growing); }, room);
        ASSERT_EQ(row.size(), scales.size()) << about;
        for (std::size_t index = 0; index < row.size(); ++index) {
            EXPECT_NEAR(row[index].pixelsPerUnitSoFar(), scales[index], 1e-9) << about << " " << index;
            EXPECT_EQ(!row[index].isDrawnAccurately(), saidInaccurate[index]) << about << " " << index;
        }
    }
    // The areas' shapes are 3.32, 7, 15.06 and 5 cm across, with room for 695 pixels together, and 4 or 5 cm
    // high with room for 165. The triangle's apex stands 0.32 cm beyond its base, too near its side for a
    // height of its own, so an arrow 12 pixels right of it, with "5 cm" 40 pixels wide, gives the height: at
    // a scale of s pixels a centimetre, 30.38 s + 52 = 695, so s = 643 / 30.38.
    const Sheet areas = drawn("F3.11", {2, 3, 5, 4, 4, 3, 7, 9, 7, 4, 5, 30});
    ASSERT_EQ(areas.embeddedFigures().size(), 4U);
    for (const Figure& shape : areas.embeddedFigures()) {
        EXPECT_NEAR(shape.pixelsPerUnitSoFar(), 21.17, 0.01) << shape.description;
        EXPECT_TRUE(shape.isDrawnAccurately()) << shape.description;
    }
}

// A triangle on a base of 1 that stands for 25 cm is measured in centimetres, and set at the scale of its row
// unless that leaves its base fewer pixels than it needs.
TEST(Measures, AFigureInUnitsOfItsOwnIsSetInCentimetres) {
    Figure unit("A triangle");
    unit.polygon({{}, {1, 0}, {0.5, 0.8}}).label({0.5, 0}, "25cm", towards::bottom).measures = 1;
    unit.fit(200, 150);
    const Figure atRow = inCentimetres(unit, 25, 4, 90);
    EXPECT_EQ(atRow.sizing, Figure::Sizing::Fixed);
    EXPECT_EQ(atRow.pixelsPerUnitSoFar(), 4);
    EXPECT_EQ(atRow.extent(), Point(25, 20));
    EXPECT_EQ(atRow.labels.front().measures, 25);
    // 3 pixels a centimetre leaves the base 75 pixels; at 0 it keeps its room, where its height of 0.8 allows
    // 150 / 0.8 pixels a unit.
    for (const double pixelsPerCm : {3.0, 0.0}) {
        const Figure own = inCentimetres(unit, 25, pixelsPerCm, 90);
        EXPECT_EQ(own.sizing, Figure::Sizing::Fit);
        EXPECT_NEAR(own.pixelsPerUnitSoFar() * 25, 187.5, 1e-9);
    }
}

TEST(Measures, ACircleTooSmallForItsLabelInsideHasItOver) {
    // 3 cm across at its own 140 pixels, and at 17.5 pixels a centimetre, 52 pixels.
    for (const auto& [pixels, labelAt] : {std::pair(0.0, Point(0, 0)), std::pair(17.5, Point(0, 1.5))}) {
        const Figure circle = measuredCircle(3, pixels);
        ASSERT_EQ(circle.labels.size(), 1U);
        EXPECT_EQ(circle.labels.front().at, labelAt) << pixels;
    }
}

TEST(Measures, APrismRunsBackClearOfItsSlopes) {
    // An end 16 wide and 6 high slopes at 37 degrees, close to the way that solids run back, so its left
    // slope would be seen edge on, with the hidden edges along it. Ends 24 by 5 (23 degrees) and 12 by 8 (53
    // degrees) are clear of it already.
    for (const auto& [width, height] : {std::pair(16.0, 6.0), std::pair(24.0, 5.0), std::pair(12.0, 8.0)}) {
        Figure figure("A prism");
        const auto [front, back] = drawTriangularPrism(figure, width, height, 13);
        const double slope = (front[2] - front[0]).angle();
        const double runningBack = (back[0] - front[0]).angle();
        EXPECT_GE(std::abs(slope - runningBack), 8) << width << " by " << height;
    }
}

TEST(Measures, AnAnswerThatNeedsNoRoundingShowsAsItIs) {
    // Areas of 7.5, 20, 28 and 6.25π, and a radius of 15/π.
    EXPECT_THAT(wordingOf("H3.4", {2, 3, 5, 4, 4, 3, 7, 9, 7, 4, 5, 30}),
                HasSubstr("\n7.5\n20\n28\n19.63\n4.77\n"));
    // Volumes of 70, 1500 and 90π; areas of 118, 1370 and 78π.
    EXPECT_THAT(wordingOf("F3.13", {2, 5, 7, 3, 25, 6, 10}),
                HasSubstr("\n70\n1500\n282.74\n118\n1370\n245.04\n"));
}

TEST(Measures, CompoundAreaAndSector) {
    // 3.125π + 20 + 16, then π/3 and π/3 + 4.
    expectMarks("H3.5", {1, 5, 4, 3, 2, 3},
                {
                    {"all right", "U3qu5ansbox1=45.82 U3qu4ansbox6=1.05 U3qu4ansbox7=5.05", {1, 2}},
                    {"the arc alone", "U3qu4ansbox6=1.047 U3qu4ansbox7=1.05", {0, 0}},
                });
    // 2π + 2 + 1.95, then three quarters of 25π, and 7.5π + 10.
    expectMarks("F3.12", {2, 4, 2, 1, 5, 3},
                {
                    {"all right", "U3fqu12ansbox1=10.23 U3fqu12ansbox6=58.9 U3fqu12ansbox7=33.56", {1, 2}},
                    {"the root of 15 in place of the labelled 3.9", "U3fqu12ansbox1=10.22", {0, 0}},
                });
    // The trapezium's reach is the root of 5² − 3², a whole 4 cm like the lengths beside it; the root of 15
    // is labelled to a tenth.
    EXPECT_THAT(wordingOf("H3.5", {1, 5, 4, 3, 2, 3}), HasSubstr("\n5cm | 4cm | 4cm | 3cm\n"));
    EXPECT_THAT(wordingOf("F3.12", {2, 4, 2, 1, 5, 3}), HasSubstr("3.9cm"));
}

TEST(Measures, CurvedSolids) {
    // Volumes of 5π, 4π, 288π and 14; areas of 12π, 16π and 144π.
    const std::vector<double> draws{5, 2, 8, 4, 3, 6, 3, 14};
    expectMarks("H3.6", draws,
                {
                    {"all right",
                     boxes("U3qu6ansbox", {"15.71", "12.57", "904.78", "14", "37.7", "50.27", "452.39"}),
                     {4, 3}},
                    {"an open cylinder, a closed cone, and 3.142",
                     boxes("U3qu6ansbox", {"31.42", "62.83", "452.45"}, 5),
                     {0, 0}},
                });
    EXPECT_THAT(
        wordingOf("H3.6", draws),
        AllOf(HasSubstr("diameter 4 centimetres and perpendicular height 3 centimetres"),
              HasSubstr("diameter 4 centimetres and slant height 8 centimetres"), HasSubstr("14cm²")));
}

TEST(Measures, Frustum) {
    // (25000π − 200π) / 3.
    expectMarks("H3.7", {8, 5},
                {{"right", "U3qu7ansbox1=25970.5", {1}}, {"the whole cone", "U3qu7ansbox1=26179.94", {0}}});
    EXPECT_THAT(wordingOf("H3.7", {2, 3}), Not(HasSubstr("3cm")));
}

TEST(Measures, Prisms) {
    // A cuboid 2 by 5 by 7, an end of 60 with a perimeter of 50 and a length of 25, and 90π and 78π.
    expectMarks(
        "F3.13", {2, 5, 7, 3, 25, 6, 10},
        {
            {"all right", boxes("U3fqu13ansbox", {"70", "1500", "282.74", "118", "1370", "245.04"}), {6}},
            {"a pair for each solid",
             boxes("U3fqu13ansbox", {"70", "118", "1500", "1370", "282.74", "245.04"}),
             {2}},
        });
}

TEST(Measures, VillageJourney) {
    // 40 km in 1¾ hours; 1.45 km² and £13.635 are exact halves.
    for (const char* question : {"H3.12", "F3.9"}) {
        expectMarks(
            question, {150, 5, 1'450'000, 3, 3, 101},
            {
                {"halves round up", boxes("bearingsinput", {"330", "25", "1.5", "22.9", "13.64"}), {1, 3, 1}},
                {"near misses",
                 boxes("bearingsinput", {"330.9", "25.5", "1.4", "22.86", "13.63"}),
                 {0, 0, 0}},
            });
    }
}

TEST(Measures, UnitsAndEstimates) {
    expectMarks("F3.8", {3, 1},
                {
                    {"just inside",
                     "unitselect3 unitselect6 " + boxes("U3fqu8inputbox", {"2.91", "1.0", "3.5"}, 3),
                     {2, 3}},
                    {"just outside",
                     "unitselect4 unitselect5 " + boxes("U3fqu8inputbox", {"2.9", "0.99", "3.51"}, 3),
                     {0, 0}},
                    {"the other ends, inside", boxes("U3fqu8inputbox", {"5.09", "", "0.491"}, 3), {0, 2}},
                    {"the other ends, outside", boxes("U3fqu8inputbox", {"5.1", "", "0.49"}, 3), {0, 0}},
                });
}

TEST(Measures, Pythagoras) {
    expectMarks("H3.14", {1, 4, 5, 13, 6, 12, 12, 2, -5, -2, 7, 3},
                {
                    {"all right", boxes("pythaginput", {"6.4", "18", "13"}), {1, 1, 1}},
                    {"unrounded, a face's diagonal, and negative",
                     boxes("pythaginput", {"6.403", "16.97", "-13"}),
                     {0, 0, 0}},
                });
    expectMarks("H3.14", {2, 5, 4, 13, 5, 12, 5, 4, -2, -2, 2, 2},
                {{"a shorter side", boxes("pythaginput", {"12", "13.93", "5.66"}), {1, 1, 1}}});
    expectMarks("F3.10", {8, 6, 17, -10, -2, 5, 6},
                {
                    {"all right", boxes("pythaginput", {"10", "15", "17"}), {2, 1}},
                    {"squares added, and the radius", boxes("pythaginput", {"10", "18.79", "8.5"}), {1, 0}},
                });
}

TEST(Measures, RightAngledTrigonometry) {
    // The cuboid's base has a diagonal of 17, so the tangent is 8/17; the last triangle is 5, 12, 13.
    expectMarks("H3.16", {1, 10, 30, 1, 8, 15, 8, 1, 5, 13},
                {{"opposite, and D′", boxes("triginput", {"5", "25.2", "67.38"}), {2, 1}}});
    expectMarks("H3.16", {2, 10, 30, 2, 12, 15, 5, 2, 5, 13},
                {
                    {"hypotenuse, and F′", boxes("triginput", {"20", "37.2", "22.62"}), {2, 1}},
                    {"the other angles", boxes("triginput", {"5", "52.8", "67.38"}), {0, 0}},
                });
}

TEST(Measures, SineAndCosineRules) {
    // sin x = 1/2 × 15/30; y² = 441 + 576 − 504; the segment is 50π/3 − 25√3.
    expectMarks("H3.17", {1, 15, 30, 30, 45, 10, 21, 24, 60, 60, 10},
                {
                    {"an angle, then a side", boxes("trigbinput", {"14.48", "22.65", "9.06"}), {2, 1}},
                    {"radians, and the sector", boxes("trigbinput", {"0.25", "", "52.36"}), {0, 0}},
                });
    // x = 42 sin 45°; cos y = 782/882.
    expectMarks("H3.17", {2, 15, 21, 30, 45, 10, 21, 21, 60, 60, 10},
                {{"a side, then an angle", boxes("trigbinput", {"29.7", "27.55"}), {2, 0}}});
}

TEST(Measures, TrianglesAreDrawnFromTheirAngles) {
    // On a base from (0, 0) to (1, 0): 60° and 60° put the top over the middle, √3/2 high; 90° and 45° put it
    // 1 above the left end. An angle of 25° is too sharp to label, so that triangle is only a sketch.
    const Point equilateral = cornersOf(triangleWithAngles({}, 60, 60).paths.front()).front();
    EXPECT_NEAR(equilateral.x, 0.5, 1e-9);
    EXPECT_NEAR(equilateral.y, std::sqrt(3) / 2, 1e-9);
    const Point rightAngled = cornersOf(triangleWithAngles({}, 90, 45).paths.front()).front();
    EXPECT_NEAR(rightAngled.x, 0, 1e-9);
    EXPECT_NEAR(rightAngled.y, 1, 1e-9);
    EXPECT_TRUE(triangleWithAngles({}, 70, 60).caption.empty());
    EXPECT_EQ(plainText(triangleWithAngles({}, 70, 85).caption), "Not drawn accurately");
}

TEST(Measures, SegmentsAreDrawnToTheirAngles) {
    // The two radii meet at the centre: at 31° they run 74.5° and 105.5° round from the right, at 89° 45.5°
    // and 134.5°, the chord level above the centre either way.
    for (const auto& [angle, right, left] : {std::tuple(31, 74.5, 105.5), {89, 45.5, 134.5}}) {
        const Figure segment = measuredSegment("10cm", angle);
        const auto radii = std::ranges::find_if(segment.paths, [](const Path& path) {
            return path.spots.size() == 3 && path.spots[1].at.length() < 1e-9;
        });
        ASSERT_NE(radii, segment.paths.end()) << angle;
        const std::vector<Point> arms = cornersOf(*radii);
        EXPECT_NEAR(arms[0].angle(), left, 1e-9) << angle;
        EXPECT_NEAR(arms[2].angle(), right, 1e-9) << angle;
    }
}

// A diameter's arrow runs below the rim of the base, 7 pixels clear of its nearest point, which stands a
// flattening of 0.28 of the radius below the centre: for a base of 2 cm at 11.6 pixels a centimetre, 7 / 11.6
// = 0.60 below that, more than 0.17 of the radius; for one of 12 cm, 0.17 x 6 = 1.02 below it.
TEST(Measures, ADiametersArrowStandsClearOfTheRim) {
    struct Case {
        const char* about;
        Figure solid;
        double radius, clear;
    };
    const std::vector<Case> cases{
        {"a narrow cylinder", measuredCylinder(2, 7, 11.6), 1, 7 / 11.6},
        {"a wide cylinder", measuredCylinder(12, 7, 11.6), 6, 1.02},
        {"a low cone", coneWithHeight(2, 3, 11.6), 1, 7 / 11.6},
        {"a cone by its slant", coneWithSlant(2, 8, 11.6), 1, 7 / 11.6},
    };
    for (const auto& [about, solid, radius, clear] : cases) {
        const auto label = labelReading(solid, fmt::format("{}cm", 2 * radius));
        ASSERT_NE(label, solid.labels.end()) << about;
        EXPECT_NEAR(label->at.y, -0.28 * radius - clear, 1e-9) << about;
    }
}

}  // namespace
}  // namespace tickmark
