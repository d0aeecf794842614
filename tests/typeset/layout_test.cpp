#include <gmock/gmock.h>

#include <QPainterPathStroker>

#include "app/application.h"
#include "inspect/audit.h"
#include "inspect/contents.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/layout.h"

namespace tickmark::inspect {
namespace {

class Layout : public testing::TestWithParam<std::string> {
    void SetUp() override { startOffScreen(); }
};

TEST_P(Layout, NothingIsClippedOrOverlapping) {
    for (const Question* question : questionsMatching(GetParam())) {
        EXPECT_THAT(auditLayout(*question, 100), testing::IsEmpty());
        EXPECT_THAT(auditNotesOf(*question), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Units, Layout, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

TEST(Audit, FindsTheFaultsOfABadPage) {
    startOffScreen();
    Figure figure("A struck label, and two in one place");
    figure.fit(600, 600).line({0, 0}, {2, 2});
    figure.label({1, 1}, "struck");
    figure.label({2, 0}, "one");
    figure.label({2, 0}, "two");
    Sheet sheet(1);
    sheet.figure(figure);
    sheet.placedPart(firstSkill, {box("forgotten", 1)});

    const std::string faults = typeset::auditQuestion(sheet).join('\n').toStdString();
    for (const char* fault :
         {"runs through \"struck\"", "\"one\" overlaps \"two\"", "too short", "forgotten is shown 0 times"}) {
        EXPECT_THAT(faults, testing::HasSubstr(fault));
    }
}

struct Crossing {
    const char* label;
    bool onScale;
    bool backed;
    bool dotted;  // a point plotted on the label, rather than a line through it
    const char* fault;
};

// A knocked-out number on a scale reads whole over a line, but nothing may hide a point, and no other label
// has a line through it.
TEST(Audit, FindsALineOrPointOnALabel) {
    startOffScreen();
    for (const Crossing& crossing : {Crossing{"12", true, true, false, ""},
                                     {"12", true, false, false, "a line runs through \"12\""},
                                     {"stopped", false, true, false, "a line runs through \"stopped\""},
                                     {"12", true, true, true, "a point or tick lies on \"12\""},
                                     {"P", false, false, true, "a point or tick lies on \"P\""}}) {
        Figure figure("A label with something on it");
        figure.fit(200, 200).line({0, 0}, {4, 0}, style::curve);
        if (crossing.dotted)
            figure.dot({2, 1}, 3);
        else
            figure.line({2, -1}, {2, 3}, style::curve);
        Label& label = figure.label({2, 1}, crossing.label);
        label.onScale = crossing.onScale;
        label.backed = crossing.backed;
        Sheet sheet(1);
        sheet.figure(figure);

        const QStringList faults = typeset::auditQuestion(sheet);
        if (*crossing.fault == 0)
            EXPECT_THAT(faults, testing::IsEmpty()) << crossing.label;
        else
            EXPECT_THAT(faults, testing::Contains(crossing.fault)) << crossing.label;
    }
}

// A number with no clear place stays where it is, and the line is cut round it; a line that passes clear of
// the number stays whole.
TEST(Figures, CutALineRoundANumberThatCannotStepAside) {
    startOffScreen();
    Figure figure("A line through a number, and one beside it");
    figure.pixelsPerUnit(40).line({0, 0}, {4, 0}, style::curve).line({0, 2}, {4, 2}, style::curve);
    Label& number = figure.label({2, 0}, "12");
    number.onScale = true;
    number.backed = true;
    const Sheet sheet(1);
    const typeset::Drawing drawing = typeset::layOutFigure({&sheet, Qt::black}, figure);

    ASSERT_EQ(drawing.glyphs.size(), 1U);
    const QRectF ink = drawing.glyphs[0].inkBounds();
    int cut = 0;
    int whole = 0;
    QRectF lines;
    for (const typeset::Shape& shape : drawing.shapes) {
        const QPainterPath painted = shape.pen.style() == Qt::NoPen
                                         ? shape.path
                                         : QPainterPathStroker(shape.pen).createStroke(shape.path);
        EXPECT_FALSE(painted.intersects(ink));
        (shape.pen.style() == Qt::NoPen ? cut : whole) += 1;
        lines |= painted.boundingRect();
    }
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(whole, 1);
    EXPECT_NEAR(ink.center().x(), lines.center().x(), 0.5);
}

}  // namespace
}  // namespace tickmark::inspect
