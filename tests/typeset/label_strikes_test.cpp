// No line of any kind runs through a figure's label: a label on a grid stands on a patch of paper that hides
// the grid beneath it, and steps aside from every other line, which is never hidden.
#include <gmock/gmock.h>

#include "app/application.h"
#include "figures/graph.h"
#include "ui/theme.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {
namespace {

QPainterPath lineFrom(QPointF from, QPointF to) {
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return path;
}

QPainterPath squareRound(QPointF centre, qreal half) {
    QPainterPath path;
    path.addRect(QRectF(centre - QPointF(half, half), centre + QPointF(half, half)));
    return path;
}

// "−3" at 14 pixels, and the box round its glyphs' ink.
std::pair<std::vector<Glyphs>, QRectF> minusThree() {
    startOffScreen();
    std::vector<Glyphs> label = setGlyphs("\u22123", Face::Text, 14, Qt::black).glyphs;
    QPainterPath glyphs;
    glyphs.addText(label.front().at, label.front().font, label.front().text);
    return {std::move(label), glyphs.boundingRect()};
}

// "−3" at 14 pixels, whatever its ink measures: each shape is drawn from the edges and middle of the box
// round its ink. A line strikes it where it meets the glyphs or comes within half a pixel of them.
TEST(LabelStrikes, FindEveryLineAcrossOrAlongALabelsInk) {
    const auto [label, ink] = minusThree();
    const QPointF middle = ink.center();
    const QPen curve = strokePen(Qt::blue, 2.2);
    const QPen gridLine = strokePen(Qt::gray, 1);
    QPen dashed = strokePen(Qt::black, 1.3);
    dashed.setDashPattern({4.5 / 1.3, 5 / 1.3});

    struct Case {
        const char* what;
        Shape shape;
        const char* fault;  // empty where the label stands clear
    };
    const std::vector<Case> cases{
        {"a curve across it",
         {lineFrom({middle.x(), ink.top() - 9}, {middle.x(), ink.bottom() + 9}), curve},
         "a line runs through"},
        {"a grid line along it, through its minus sign",
         {lineFrom({ink.left() - 20, middle.y()}, {ink.right() + 20, middle.y()}), gridLine},
         "a line runs through"},
        {"a grid line across it",
         {lineFrom({middle.x(), ink.top() - 9}, {middle.x(), ink.bottom() + 9}), gridLine},
         "a line runs through"},
        {"a curve whose middle passes beside it but whose width reaches it",
         {lineFrom({ink.right() + 0.8, ink.top() - 9}, {ink.right() + 0.8, ink.bottom() + 9}), curve},
         "a line runs through"},
        {"a dashed edge across it",
         {lineFrom({middle.x(), ink.top() - 2}, {middle.x(), ink.bottom() + 20}), dashed},
         "a line runs through"},
        {"a dot that it stands half on",
         {squareRound(ink.topRight(), 3), Qt::NoPen, Qt::black},
         "a mark lies on"},
        {"a curve clear of it by a pixel",
         {lineFrom({ink.right() + 2.1, ink.top() - 9}, {ink.right() + 2.1, ink.bottom() + 9}), curve},
         ""},
        {"a grid line across the empty corner above its minus sign",
         {lineFrom({ink.left() - 5, ink.top() + 2.5}, {ink.left() + 2.5, ink.top() - 5}), gridLine},
         ""},
        {"a coloured square that it stands wholly on", {squareRound(middle, 30), Qt::NoPen, Qt::red}, ""},
        {"a shaded region across it", {squareRound(ink.topLeft(), 10), Qt::NoPen, QColor(0, 0, 255, 36)}, ""},
        {"a patch of paper", {squareRound(ink.topLeft(), 4), Qt::NoPen, QColor(Theme::paper)}, ""},
    };
    for (const Case& test : cases) {
        const QStringList faults = strikesOn(label, {test.shape});
        if (*test.fault == 0)
            EXPECT_THAT(faults, testing::IsEmpty()) << test.what;
        else
            EXPECT_THAT(faults, testing::ElementsAre(QString(test.fault) + " \"\u22123\"")) << test.what;
    }
}

// A line that does not run through a label still keeps a gap that shows from its ink, as the page keeps its
// labels elsewhere: a 2-pixel line whose edge comes 1 or 2 pixels from the glyphs of "−3" crowds it, and one
// 4 pixels off does not. One through it is a strike, found as such, and not counted twice.
TEST(LabelStrikes, FindALineThatComesTooNearALabel) {
    const auto [label, ink] = minusThree();
    const auto upright = [&](qreal x) {
        return DrawnLine{QPolygonF({QPointF(x, ink.top() - 9), QPointF(x, ink.bottom() + 9)}), 2};
    };
    for (const auto& [what, line, crowded] :
         {std::tuple("an edge 1 px off", upright(ink.right() + 2), true),
          std::tuple("an edge 2 px off", upright(ink.right() + 3), true),
          std::tuple("an edge 4 px off", upright(ink.right() + 5), false),
          std::tuple("through its middle", upright(ink.center().x()), false)}) {
        const QStringList faults = crowdedBy(label, {line});
        if (crowded)
            EXPECT_THAT(faults, testing::ElementsAre("a line passes within 3 px of \"\u22123\"")) << what;
        else
            EXPECT_THAT(faults, testing::IsEmpty()) << what;
    }
}

// A grid of one unit a square at 40 pixels a unit, with a number standing on its lines at (2, 1), across
// and along: the grid lines stop at the number's patch of paper and go on beyond it, and a curve that passes
// just under it, within the patch's reach, is drawn whole. A point to choose at (3, 3), a control with no
// glyphs, stands on no paper.
TEST(LabelStrikes, AGridStopsAtALabelsPatchOfPaper) {
    startOffScreen();
    Figure figure("A grid with a number on it");
    figure.pixelsPerUnit(40);
    for (int at = 0; at <= 4; ++at) {
        figure.line({static_cast<double>(at), 0}, {static_cast<double>(at), 4},
                    {.line = Ink::Grid, .width = 1});
        figure.line({0, static_cast<double>(at)}, {4, static_cast<double>(at)},
                    {.line = Ink::Grid, .width = 1});
    }
    figure.line({0, 0.8}, {4, 0.8}, style::curve);
    figure.label({2, 1}, "\u22123");
    const Option point{.name = "point", .caption = "(3, 3)", .isPoint = true};
    figure.label({3, 3}, point);
    Sheet sheet(1);
    sheet.figure(figure);
    sheet.part(firstSkill, "Choose the point.").choose({point}, 1);
    EXPECT_THAT(auditQuestion(sheet), testing::IsEmpty());

    const Drawing drawn = layOutFigure({&sheet, Qt::black, nullptr, nullptr, true}, figure);
    ASSERT_EQ(drawn.glyphs.size(), 1U);
    const QRectF ink = drawn.glyphs.front().inkBounds();
    std::vector<QRectF> pieces;
    std::vector<QRectF> curves;
    for (const Shape& shape : drawn.shapes) {
        (shape.pen.color() == Theme::grid() ? pieces : curves).push_back(shape.path.boundingRect());
    }
    ASSERT_EQ(curves.size(), 1U);
    EXPECT_EQ(curves.front().width(), 160);
    // The two lines through the number each in two pieces, and the other eight whole.
    EXPECT_EQ(pieces.size(), 12U);
    EXPECT_TRUE(std::ranges::none_of(
        pieces, [&](const QRectF& piece) { return piece.adjusted(-1, -1, 1, 1).intersects(ink); }));
    EXPECT_THAT(faultsOn(drawn), testing::IsEmpty());
}

}  // namespace
}  // namespace tickmark::typeset
