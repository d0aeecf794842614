#include <gmock/gmock.h>

#include "figures/geometry.h"
#include "figures/labelled_rectangle.h"
#include "figures/measured_shapes.h"
#include "figures/measured_solids.h"
#include "figures/one_scale.h"
#include "figures/solids.h"
#include "ui/typeset/audit/scales.h"

namespace tickmark::typeset {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

MeasuredFigure shape(std::vector<DrawnLength> lengths, bool saysNotDrawnAccurately = false) {
    return {"a shape", saysNotDrawnAccurately, std::move(lengths)};
}

TEST(ScaleAudit, FindsLengthsThatAreNotDrawnToOneScale) {
    struct Case {
        const char* about;
        std::vector<std::vector<MeasuredFigure>> rows;
        std::size_t faults;
    };
    // "2 cm" at 28 pixels and "10 cm" at 140 are both 14 pixels a centimetre.
    const DrawnLength two{"2 cm", 28, 2}, ten{"10 cm", 140, 10}, twoLarge{"2 cm", 140, 2};
    const std::vector<Case> cases{
        {"one figure at one scale", {{shape({two, ten})}}, 0},
        {"one figure at two", {{shape({ten, twoLarge})}}, 1},
        {"one figure that says so", {{shape({ten, twoLarge}, true)}}, 0},
        {"a row at one scale", {{shape({ten}), shape({two})}}, 0},
        {"a row at two", {{shape({ten}), shape({twoLarge})}}, 1},
        {"a row whose enlarged shape says so", {{shape({ten}), shape({twoLarge}, true)}}, 0},
        {"two rows, each at its own scale", {{shape({ten})}, {shape({twoLarge})}}, 0},
        // 4 % apart, which no student would see.
        {"close enough", {{shape({ten, {"5 mm", 7.28, 0.5}})}}, 0},
        {"7 % apart", {{shape({ten, {"5 mm", 7.5, 0.5}})}}, 1},
        {"a length by no line", {{shape({ten, {"3 m", 0, 300}})}}, 1},
        // Not drawn accurately, but a longer length is still drawn longer and equal ones equal.
        {"the longer drawn shorter", {{shape({ten, {"2 cm", 150, 2}}, true)}}, 1},
        {"equal lengths drawn unequal", {{shape({ten, {"10 cm", 120, 10}}, true)}}, 1},
        {"equal lengths 4 % apart", {{shape({ten, {"10 cm", 134.4, 10}}, true)}}, 0},
        {"lengths in letters in their order",
         {{shape({{"(x + 11)", 96, 13, true}, {"(3x + 19)", 126, 25, true}})}},
         0},
        {"lengths in letters out of it",
         {{shape({{"(x + 11)", 126, 13, true}, {"(3x + 19)", 96, 25, true}})}},
         1},
        {"lengths in letters, with no scale to share", {{shape({ten, {"(x + 1)", 20, 13, true}})}}, 0},
    };
    for (const auto& [about, rows, faults] : cases) EXPECT_THAT(scaleFaults(rows), SizeIs(faults)) << about;
}

// How a sheet sets two figures: spread side by side, each in a column of one band, one under the other in a
// band, each in a band of its own, as the pictures that a part offers, or as films side by side.
enum class Setting { Spread, InColumns, Stacked, InBands, Offered, Films };

// Two squares of 2 cm and 4 cm, drawn at these pixels a centimetre.
Sheet squares(double first, double second, bool sayItOfAll, Setting setting = Setting::Spread) {
    Sheet sheet;
    if (sayItOfAll) sheet.hint("The diagrams are not drawn accurately.");
    std::vector<Figure> row;
    for (const auto& [side, pixels] : {std::pair(2.0, first), std::pair(4.0, second)}) {
        Figure& square = row.emplace_back("A square");
        square.pixelsPerUnit(pixels).rectangle({}, {side, side});
        labelSide(square, {}, {side, 0}, fmt::format("{} cm", side), {side / 2, side / 2});
    }
    if (setting == Setting::Spread) {
        sheet.figures(std::move(row));
        return sheet;
    }
    if (setting == Setting::Offered) {
        sheet.part(0, "Which square is larger?").choose(pictureOptions("square", std::move(row)), 2);
        return sheet;
    }
    if (setting == Setting::Films) {
        Spread films;
        for (const int number : {1, 2}) {
            films.items.push_back(
                sheet.embed(Animation{fmt::format("film{}", number), "A film", "A square", 1,
                                      [square = row[number - 1]](double) { return square; }}));
        }
        sheet.add(std::move(films));
        return sheet;
    }
    if (setting == Setting::InColumns) sheet.columns();
    sheet.figure(std::move(row[0]));
    if (setting == Setting::InColumns) sheet.nextColumn();
    if (setting == Setting::InBands) sheet.fullWidth();
    sheet.text("Beneath the first.");
    sheet.figure(std::move(row[1]));
    return sheet;
}

// The sides stand for 13 and 25 at the x that the page asks about: the second is drawn the longer, whichever
// way round the room given is, and the words inside stand at the middle of the rectangle as it is turned.
TEST(ScaleAudit, TurnsARectangleInLettersToDrawItsLongerSideLonger) {
    for (const Point room : {Point(126, 96), Point(96, 126)}) {
        Sheet sheet;
        sheet.figure(labelledRectangle("$(x + 11)$", "$(3x + 19)$", {13, 25}, room, "Area = 325 cm²"));
        EXPECT_THAT(scaleFaults(sheet, Seen::WholePage), IsEmpty());
        const Figure& drawn = sheet.embeddedFigures().at(0);
        EXPECT_LT(drawn.labels[0].measures, drawn.labels[1].measures);
        EXPECT_EQ(drawn.labels[2].at, Point(48, 63));
    }
    Sheet equal;
    equal.figure(labelledRectangle("$(x + 20)$", "$(2x + 18)$", {22, 22}, {126, 96}, "Area = 484 cm²"));
    const Figure& square = equal.embeddedFigures().at(0);
    EXPECT_EQ(square.labels[0].measures, square.labels[1].measures);
    EXPECT_EQ(square.labels[2].at, Point(48, 48));
}

// A fixed shape hands its lengths out in the order of those that it stands for, and equal ones share.
TEST(ScaleAudit, KeepsTheOrderOfLengthsInAFixedShape) {
    EXPECT_THAT(keepingOrder({17, 6, 9}, {5.8, 3.4, 2.5}), testing::ElementsAre(5.8, 2.5, 3.4));
    EXPECT_THAT(keepingOrder({12, 12, 5}, {5.8, 3.4, 2.5}), testing::ElementsAre(4.6, 4.6, 2.5));
    EXPECT_THAT(keepingOrder({4, 4, 4}, {2.5, 5.8, 3.4}), testing::ElementsAre(3.9, 3.9, 3.9));
}

TEST(ScaleAudit, ReadsTheLengthsOfASheetsFigures) {
    EXPECT_THAT(scaleFaults(squares(20, 20, false), Seen::WholePage), IsEmpty());
    EXPECT_THAT(
        scaleFaults(squares(40, 20, false), Seen::WholePage),
        testing::ElementsAre("\"2 cm\" is drawn at 40.0 px a centimetre and \"4 cm\" at 20.0, with no "
                             "\"Not drawn accurately\""));
    EXPECT_THAT(scaleFaults(squares(40, 20, true), Seen::WholePage), IsEmpty());
}

// The figures that a student sees together are compared however the page sets them: on a question's page
// all of them, the pictures offered as answers and the films' last pictures too, and in the notes those of
// one card.
TEST(ScaleAudit, ComparesTheFiguresSeenTogether) {
    struct Case {
        Setting setting;
        Seen seen;
        std::size_t faults;
    };
    for (const auto& [setting, seen, faults] :
         {Case{Setting::Spread, Seen::CardByCard, 1}, Case{Setting::InColumns, Seen::CardByCard, 1},
          Case{Setting::Stacked, Seen::CardByCard, 1}, Case{Setting::InBands, Seen::WholePage, 1},
          Case{Setting::InBands, Seen::CardByCard, 0}, Case{Setting::Offered, Seen::WholePage, 1},
          Case{Setting::Films, Seen::WholePage, 1}}) {
        const auto about =
            fmt::format("setting {}, seen {}", static_cast<int>(setting), static_cast<int>(seen));
        EXPECT_THAT(scaleFaults(squares(40, 20, false, setting), seen), SizeIs(faults)) << about;
        EXPECT_THAT(scaleFaults(squares(20, 20, false, setting), seen), IsEmpty()) << about;
    }
}

// A card of the notes that says it is not drawn accurately says it of its own figures, not of the next
// card's.
TEST(ScaleAudit, TakesWhatACardSaysOfItsOwnFigures) {
    Sheet sheet;
    sheet.hint("The diagram is not drawn accurately.");
    sheet.figure(squares(40, 40, false).embeddedFigures().front());
    sheet.fullWidth();
    sheet.figures(squares(40, 20, false).embeddedFigures());
    EXPECT_THAT(scaleFaults(sheet, Seen::CardByCard), SizeIs(1));
    EXPECT_THAT(scaleFaults(sheet, Seen::WholePage), IsEmpty());
}

// A cuboid 8 cm wide, 3 cm deep and 5 cm high at 11.6 pixels a centimetre, whose depth runs back at so much
// of that scale, though its label says that it measures all 3 cm, as a cuboid once drew it beside others.
Figure cuboidRunningBackAt(double shortening) {
    Figure figure("A cuboid");
    const auto [base, top] = drawCuboid(figure, 8, 3 * shortening, 5);
    labelSide(figure, base[0], base[1], centimetres(8), top[0]);
    labelSide(figure, base[1], base[2], centimetres(3), top[0]).measures = 3;
    labelSide(figure, base[0], top[0], centimetres(5), base[1]);
    return figure.pixelsPerUnit(11.6);
}

Sheet rowOf(std::vector<Figure> solids) {
    Sheet sheet;
    sheet.figures(std::move(solids));
    return sheet;
}

// A row of solids is at one scale, each edge that runs back into the page too, measured as it is drawn.
TEST(ScaleAudit, MeasuresTheEdgesThatRunBackAgainstTheRowsScale) {
    // 0.6 of 11.6 pixels a centimetre is 6.96.
    EXPECT_THAT(scaleFaults(rowOf({cuboidRunningBackAt(0.6), measuredCylinder(2, 5, 11.6)}), Seen::WholePage),
                testing::ElementsAre("\"8cm\" is drawn at 11.6 px a centimetre and \"3cm\" at 7.0, with no "
                                     "\"Not drawn accurately\""));
    // A prism whose 13 cm runs back at full length, beside that cuboid.
    EXPECT_THAT(
        scaleFaults(rowOf({cuboidRunningBackAt(0.6), measuredPrism(24, 5, 13, 13, 11.6)}), Seen::WholePage),
        SizeIs(1));
    EXPECT_THAT(scaleFaults(rowOf({cuboidRunningBackAt(1), measuredCylinder(2, 5, 11.6)}), Seen::WholePage),
                IsEmpty());
}

// Every row of solids that a page shows, as its questions draw them, keeps one scale.
TEST(ScaleAudit, DrawsEveryRowOfSolidsAtOneScale) {
    struct Case {
        const char* about;
        std::function<std::vector<Figure>(double)> row;
    };
    const std::vector<Case> cases{
        {"a cuboid, a long prism and a cylinder",
         [](double pixels) {
             return std::vector{measuredCuboid(8, 3, 5, pixels), measuredPrism(8, 3, 5, 21, pixels),
                                measuredCylinder(2, 5, pixels)};
         }},
        {"a tall cuboid, a wide prism and a cylinder",
         [](double pixels) {
             return std::vector{measuredCuboid(8, 3, 9, pixels), measuredPrism(24, 5, 13, 13, pixels),
                                measuredCylinder(2, 7, pixels)};
         }},
        {"a deep cuboid and a prism as long as its base",
         [](double pixels) {
             return std::vector{measuredCuboid(7, 4, 6, pixels), measuredPrism(16, 6, 10, 16, pixels)};
         }},
        {"a cylinder, two cones, a sphere and a pyramid",
         [](double pixels) {
             return std::vector{measuredCylinder(3, 7, pixels), coneWithHeight(5, 3, pixels),
                                coneWithSlant(5, 8, pixels), measuredSphere(4, pixels),
                                measuredPyramid(15, 6, pixels)};
         }},
    };
    for (const auto& [about, row] : cases)
        EXPECT_THAT(scaleFaults(rowOf(atOneScale(row)), Seen::WholePage), IsEmpty()) << about;
}

}  // namespace
}  // namespace tickmark::typeset
