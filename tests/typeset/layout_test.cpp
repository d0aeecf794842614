#include <gmock/gmock.h>

#include <QPainterPathStroker>

#include "app/application.h"
#include "figures/geometry.h"
#include "figures/graph.h"
#include "figures/straight_lines.h"
#include "inspect/audit.h"
#include "inspect/contents.h"
#include "ui/theme.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/layout.h"

namespace tickmark::inspect {
namespace {

class Layout : public testing::TestWithParam<std::string> {
    void SetUp() override { startOffScreen(); }
};

TEST_P(Layout, NothingIsClippedOrOverlapping) {
    for (const Question* question : questionsMatching(GetParam())) {
        EXPECT_THAT(auditLayout(*question, {.count = 100}), testing::IsEmpty());
        EXPECT_THAT(auditNotesOf(*question), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Units, Layout, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

// None where none is expected, else that one among them.
void expectFault(const QStringList& faults, const char* fault, const char* about) {
    if (*fault == 0)
        EXPECT_THAT(faults, testing::IsEmpty()) << about;
    else
        EXPECT_THAT(faults, testing::Contains(fault)) << about;
}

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
    // A screen reader could only count these, or could not tell them apart.
    sheet.part(firstSkill, "Name two numbers.").answer("{} {}", box("counted", 1), box("uncounted", 2));
    sheet.part(firstSkill, "Solve it.").answer("$x = {}$ or $x = {}$", box("one", 1), box("other", 2));
    sheet.part(firstSkill, "Write a ratio.")
        .answer("{} : {}", box("first", 1).called("the first number"), box("second", 2).called("the second"));

    const std::string faults = typeset::auditQuestion(sheet).join('\n').toStdString();
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("first is named")));
    for (const char* fault :
         {"runs through \"struck\"", "\"one\" overlaps \"two\"", "too short", "forgotten is shown 0 times",
          "counted is named only by its count", "uncounted is named only by its count",
          "two boxes read \"(b) Solve it. \u2063x equals\""}) {
        EXPECT_THAT(faults, testing::HasSubstr(fault));
    }
}

// What lies on a label's place: a line, a point, or a grid line along it or across it.
enum class Over { Line, Dot, GridAlong, GridAcross };

struct Crossing {
    const char* label;
    bool onScale;
    Over over;
    const char* fault;  // none where the label stands clear: behind a grid line across it, or stepped off one
};

// No line or point may run through a label. A grid line that runs along one would merge with a minus sign,
// so that "3" read as "−3": a label steps off it if it can, and a number of an axis with nowhere clear to
// stand is left out, and said to be. A grid line beneath a label is hidden by its patch of paper.
TEST(Audit, FindsALineOrPointOnALabel) {
    startOffScreen();
    constexpr Style grid{.line = Ink::Grid, .width = 1};
    for (const Crossing& crossing :
         {Crossing{"12", true, Over::Line, "\"12\" has no clear place by its axis"},
          {"stopped", false, Over::Line, "a line runs through \"stopped\""},
          {"12", true, Over::Dot, "\"12\" has no clear place by its axis"},
          {"P", false, Over::Dot, "a mark lies on \"P\""},
          {"\u22123", true, Over::GridAlong, "\"\u22123\" has no clear place by its axis"},
          {"\u22123", true, Over::GridAcross, nullptr},
          {"(2, 3)", false, Over::GridAlong, nullptr}}) {
        Figure figure("A label with something on it");
        figure.fit(200, 200).line({0, 0}, {4, 0}, style::curve);
        switch (crossing.over) {
            case Over::Line: figure.line({2, -1}, {2, 3}, style::curve); break;
            case Over::Dot: figure.dot({2, 1}, 3); break;
            case Over::GridAlong: figure.line({0, 1}, {4, 1}, grid); break;
            case Over::GridAcross: figure.line({2, -1}, {2, 3}, grid); break;
        }
        figure.label({2, 1}, crossing.label).onScale = crossing.onScale;
        Sheet sheet(1);
        sheet.figure(figure);

        const QStringList faults = typeset::auditQuestion(sheet);
        if (crossing.fault)
            EXPECT_THAT(faults, testing::Contains(crossing.fault)) << crossing.label;
        else
            EXPECT_THAT(faults, testing::IsEmpty()) << crossing.label;
    }
}

struct Collision {
    const char* about;
    std::function<void(Figure&)> draw;
    const char* fault;  // empty where nothing collides
};

// Each on a side from (0, 0) to (4, 0) at 40 pixels a unit, which is the pixel (160, 0) at its far end.
TEST(Audit, FindsMarksThatCollide) {
    startOffScreen();
    const std::vector<Collision> collisions{
        {"a tick on its side", [](Figure&) {}, ""},
        {"a dashed edge across the tick",
         [](Figure& figure) {
             figure.line({1.5, -1}, {2.5, 1}, style::dashed);
         },
         "a line crosses the mark at (80, 0)"},
        {"a dashed edge along the side",
         [](Figure& figure) {
             figure.line({0, 0}, {4, 0}, style::dashed);
         },
         ""},
        {"an arrowhead in a right angle",
         [](Figure& figure) {
             markParallel(figure, {3.4, 0}, {4.4, 0});
             markRightAngle(figure, {4, 1}, {4, 0}, {3, 0});
         },
         "two marks lie on one another at (156, 0)"},
        {"a right angle crossed by a sloping side",
         [](Figure& figure) {
             markRightAngle(figure, {1, 1}, {1, 0}, {2, 0});
             figure.line({1.1, 0}, {1.5, 1});
         },
         "a line crosses the mark at (40, 0)"},
        {"a line past a hollow square's point",
         [](Figure& figure) {
             figure.mark({1, 1}, {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}}, {.line = Ink::Red}, true);
             figure.line({0, 1}, {2, 1}, style::dashed);
         },
         "a line runs inside the hollow mark at (40, -40)"},
        {"a line that joins hollow squares, and stops at their rims",
         [](Figure& figure) {
             for (const Point at : {Point(1, 1), Point(2, 2)})
                 figure.mark(at, {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}}, {.line = Ink::Red}, true);
             figure.polyline({{0, 1}, {1, 1}, {2, 2}, {3, 2}}, style::dashed);
         },
         ""},
        {"a line to its dot inside another series' square",
         [](Figure& figure) {
             figure.mark({1, 1}, {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}}, {.line = Ink::Red}, true);
             figure.dot({1, 1}, 4, style::solid(Ink::Blue));
             figure.polyline({{0, 1}, {1, 1}, {2, 2}}, {.line = Ink::Blue});
         },
         ""},
        {"a curve through a plotted cross",
         [](Figure& figure) {
             figure.mark({1, 1}, {{-4, -4}, {4, 4}}, {.width = 2});
             figure.line({0, 0.7}, {2, 1.3});
         },
         ""},
    };
    for (const Collision& collision : collisions) {
        Figure figure("A side with a tick");
        figure.pixelsPerUnit(40).line({0, 0}, {4, 0});
        markEqual(figure, {1, 0}, {3, 0});
        collision.draw(figure);
        Sheet sheet(1);
        sheet.figure(figure);

        const QStringList faults = typeset::auditQuestion(sheet);
        expectFault(faults, collision.fault, collision.about);
    }
}

// Two series plot a point at one place: the one with hollow squares stops at the square's rim, and the one
// with dots runs on into the square to reach its own dot.
TEST(Layout, ALineReachesItsOwnPointWhereAnotherSeriesSharesIt) {
    startOffScreen();
    Figure figure("Two lines through one point");
    figure.pixelsPerUnit(40);
    figure.mark({1, 1}, {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}}, {.line = Ink::Red}, true);
    figure.dot({1, 1}, 4, style::solid(Ink::Blue));
    figure.polyline({{0, 0}, {1, 1}, {2, 0}}, {.line = Ink::Blue});
    figure.polyline({{0, 2}, {1, 1}, {2, 2}}, {.line = Ink::Red, .dashed = true});
    const Sheet sheet;
    const typeset::Drawing drawing = typeset::layOutFigure({&sheet, Qt::black}, figure);
    const auto strokedIn = [&](Ink ink) {
        const QColor colour = ink == Ink::Blue ? Theme::figureBlue : Theme::figureRed;
        std::vector<QPolygonF> lines;
        for (const typeset::Shape& shape : drawing.shapes) {
            if (shape.pen.style() != Qt::NoPen && shape.pen.color() == colour && shape.brush == Qt::NoBrush)
                std::ranges::move(shape.path.toSubpathPolygons(), std::back_inserter(lines));
        }
        return lines;
    };
    // The point is the middle of the red square, the one closed red line.
    const std::vector<QPolygonF> red = strokedIn(Ink::Red);
    const auto square = std::ranges::find_if(red, [](const QPolygonF& line) { return line.isClosed(); });
    ASSERT_NE(square, red.end());
    const QPointF point = square->boundingRect().center();
    const auto reaches = [&point](const QPolygonF& line) {
        return std::ranges::any_of(line, [&point](QPointF at) { return QLineF(at, point).length() < 0.5; });
    };
    EXPECT_EQ(std::ranges::count_if(strokedIn(Ink::Blue), reaches), 1);
    EXPECT_EQ(std::ranges::count_if(red, reaches), 0);
}

// A line with a box in it is taller than a line of words alone, so columns that open with a line of words
// stand with those lines level, rather than with their tops level.
TEST(Layout, ColumnsOpeningWithWordsStandWithThoseLinesLevel) {
    startOffScreen();
    Sheet sheet(1);
    sheet.columns();
    sheet.text("Stems");
    sheet.nextColumn();
    sheet.part(firstSkill, "Mode").answer("{} minutes", box("mode", 3));
    const typeset::Drawing page = typeset::layOutQuestion({&sheet, Qt::black}, Theme::page.size());
    const auto baselineOf = [&](const QString& word) {
        const auto run = std::ranges::find(page.glyphs, word, &typeset::Glyphs::text);
        return run == page.glyphs.end() ? -1.0 : run->at.y();
    };
    EXPECT_GT(baselineOf("Stems"), 0);
    EXPECT_EQ(baselineOf("Stems"), baselineOf("Mode"));
}

// An angle of 90 degrees at (0, 0) between arms 2 long, at 40 pixels a unit, with its arc of radius 16 in
// blue. A label that names it stands inside it, no further than 12 pixels beyond the arc.
TEST(Audit, FindsAnAngleNamedAwayFromItsArc) {
    startOffScreen();
    struct Case {
        const char* about;
        Point direction;
        double gap;
        Ink ink;
        const char* fault;
    };
    constexpr auto away = "\"interior\" stands away from its angle at (0, 0)";
    for (const Case& test : {
             Case{"inside, by its arc", towards::topRight, 20, Ink::Blue, ""},
             Case{"outside the angle", towards::bottomLeft, 6, Ink::Blue, away},
             Case{"inside, far beyond its arc", towards::topRight, 40, Ink::Blue, away},
             Case{"the name of the corner's point", towards::bottomLeft, 6, Ink::Line, ""},
         }) {
        Figure figure("An angle");
        figure.pixelsPerUnit(40).polyline({{2, 0}, {0, 0}, {0, 2}});
        markAngle(figure, {2, 0}, {0, 0}, {0, 2}, {}, Ink::Blue);
        figure.label({0, 0}, "interior", test.direction, test.ink).gap = test.gap;
        Sheet sheet(1);
        sheet.figure(figure);

        expectFault(typeset::auditQuestion(sheet), test.fault, test.about);
    }
}

// A card 100 by 40 wears its badge 16 across, from 21 to 5 in from its right and 8 above and below its top.
TEST(Audit, FindsABadgeOnWhatIsNearIt) {
    startOffScreen();
    using typeset::Control;
    const auto card = [](const char* name, QRectF bounds) {
        return Control{Control::Kind::Option, bounds, name, name};
    };
    struct Case {
        const char* about;
        QPointF numeralAt;            // the left end of its baseline, in the card
        std::optional<QRectF> above;  // another card
        const char* fault;
    };
    for (const Case& test : {
             Case{"a numeral clear of the badge, a roomy row above", {40, 28}, QRectF(0, -52, 100, 40), ""},
             Case{"a numerator under the badge", {78, 14}, std::nullopt, "the badge of low lies on \"6\""},
             Case{"a card just above", {40, 28}, QRectF(0, -48, 100, 40), "the badge of low lies on high"},
         }) {
        typeset::Drawing page;
        page.controls.push_back(card("low", {0, 0, 100, 40}));
        if (test.above) page.controls.push_back(card("high", *test.above));
        page.place(typeset::setGlyphs("6", typeset::Face::Text, 15, Qt::black), test.numeralAt);

        const QStringList faults = typeset::faultsOn(page);
        expectFault(faults, test.fault, test.about);
    }
}

// Two squares side by side, 40 and 80 pixels high, with titles over them and perhaps captions under: the
// titles share a line, so captions 40 pixels apart are a fault.
TEST(Audit, FindsARowOfFiguresWhoseTitlesOrCaptionsAreNotLevel) {
    startOffScreen();
    for (const bool captioned : {false, true}) {
        std::vector<Figure> row;
        for (const double side : {1.0, 2.0}) {
            Figure square("A square");
            square.pixelsPerUnit(40).rectangle({0, 0}, {side, side});
            square.label({side / 2, side}, "**Square**", towards::top);
            if (captioned) square.caption = "Not drawn accurately";
            row.push_back(std::move(square));
        }
        Sheet sheet(1);
        sheet.figures(std::move(row));

        expectFault(typeset::auditQuestion(sheet),
                    captioned ? "the captions of a row of figures stand 40 px apart" : "",
                    captioned ? "captioned" : "titled");
    }
}

typeset::Shape strokeOf(const QPainterPath& path) {
    return {path, typeset::strokePen(Qt::black, 2)};
}

// A line is whole where every point along it is inked, by its own stroke or by another shape.
TEST(Audit, FindsABrokenLine) {
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    QPainterPath firstPiece;
    firstPiece.moveTo(0, 0);
    firstPiece.lineTo(48, 0);
    QPainterPath secondPiece;
    secondPiece.moveTo(52, 0);
    secondPiece.lineTo(100, 0);
    QPainterPath hole;
    hole.addRect(40, -10, 20, 20);
    const QPainterPath knockedOut = QPainterPathStroker(typeset::strokePen(Qt::black, 2)).createStroke(line);
    QPainterPath square;
    square.addRect(0, -50, 100, 50);

    struct Case {
        const char* what;
        std::vector<typeset::Shape> shapes;
        bool broken;
    };
    for (const Case& drawn : {
             Case{"one stroke", {strokeOf(line)}, false},
             Case{"two pieces with a gap", {strokeOf(firstPiece), strokeOf(secondPiece)}, true},
             Case{"a gap that another line's stroke covers",
                  {strokeOf(firstPiece), strokeOf(secondPiece), strokeOf(line)},
                  false},
             Case{"its outline with a label's room cut out",
                  {{knockedOut.subtracted(hole), Qt::NoPen, Qt::black}},
                  true},
             Case{"the edge of a shaded square",
                  {{square, typeset::strokePen(Qt::black, 2), Qt::gray}},
                  false},
         }) {
        const QStringList faults = typeset::breaksIn({QPolygonF({{0, 0}, {100, 0}})}, drawn.shapes);
        EXPECT_EQ(faults.size(), drawn.broken ? 1 : 0) << drawn.what;
    }
}

TEST(Audit, FindsAnAxisWhoseNumbersChangeSides) {
    const auto number = [](const char* text, QPointF tick, bool across, QPointF centre) {
        return typeset::ScaleNumber{text, tick, across, QRectF(centre - QPointF(5, 5), QSizeF(10, 10))};
    };
    // Upwards numbers left of the axis at x = 0, and across numbers under the axis at y = 0.
    const std::vector<typeset::ScaleNumber> oneSide{
        number("1", {0, -20}, false, {-12, -20}), number("2", {0, -40}, false, {-12, -40}),
        number("1", {20, 0}, true, {20, 12}), number("2", {40, 0}, true, {40, 12})};
    EXPECT_THAT(typeset::sidesChanged(oneSide), testing::IsEmpty());

    std::vector<typeset::ScaleNumber> changing = oneSide;
    changing[1].ink.moveCenter({12, -40});
    EXPECT_THAT(typeset::sidesChanged(changing),
                testing::ElementsAre("the numbers \"1\" and \"2\" stand on opposite sides of their axis"));
    // Along the grid's edge, far off, but still on the same side.
    std::vector<typeset::ScaleNumber> atEdge = oneSide;
    atEdge[2].ink.moveCenter({20, 90});
    atEdge[3].ink.moveCenter({40, 90});
    EXPECT_THAT(typeset::sidesChanged(atEdge), testing::IsEmpty());
}

struct Crowded {
    const char* what;
    std::function<Graph()> figure;
    std::vector<std::string> numbers;  // that must all be shown
};

std::vector<std::string> numbersFrom(int from, int to) {
    std::vector<std::string> numbers;
    for (int number = from; number <= to; ++number) {
        if (number != 0)
            numbers.push_back(number < 0 ? "\u2212" + std::to_string(-number) : std::to_string(number));
    }
    return numbers;
}

// Graphs whose lines pass where their numbers would stand. No line is cut or broken, each axis's numbers
// stand on one side of it, and each number is shown on both axes.
TEST(Figures, MoveNumbersOffTheLinesAndNeverCutALine) {
    startOffScreen();
    const auto plane = [] { return Graph::plane("A grid", {-3, 3}, {-3, 3}, {150, 150}); };
    const std::vector<Crowded> graphs{
        {"a line along y = 1, through the place of its number on both sides",
         [&] {
             return plane().lineThrough({0, 1}, {1, 1}, "The line y equals 1");
         },
         numbersFrom(-3, 3)},
        {"a short line over the place of 2 left of the axis only",
         [&] {
             Graph graph = plane();
             graph.line({-0.9, 1.7}, {-0.1, 2.3}, style::curve);
             return graph;
         },
         numbersFrom(-3, 3)},
        {"two lines that cross on the x-axis at 1, as a question asks to read",
         [&] {
             return plane()
                 .lineThrough({1, 0}, {2, 2}, "A line through (1, 0) and (2, 2)")
                 .lineThrough({1, 0}, {0, 2}, "A line through (1, 0) and (0, 2)");
         },
         numbersFrom(-3, 3)},
        {"a shaded rectangle with its edges along four numbered lines",
         [] {
             return shadedRegion("A rectangle", {{-1, -2}, {3, -2}, {3, 1}, {-1, 1}}, -6, 6, 300);
         },
         numbersFrom(-6, 6)},
        {"a grid of small squares, with numbers as wide as a square",
         [] {
             return Graph::plane("A grid", {-7, 7}, {-7, 7}, {350, 350});
         },
         numbersFrom(-7, 7)},
    };
    for (const Crowded& crowded : graphs) {
        Sheet sheet(1);
        sheet.figure(crowded.figure());
        EXPECT_THAT(typeset::auditQuestion(sheet), testing::IsEmpty()) << crowded.what;

        const typeset::Drawing drawing = typeset::layOutFigure({&sheet, Qt::black}, crowded.figure());
        std::vector<std::string> shown;
        for (const typeset::Glyphs& run : drawing.glyphs) shown.push_back(run.text.toStdString());
        for (const std::string& number : crowded.numbers)
            EXPECT_EQ(std::ranges::count(shown, number), 2) << crowded.what << ": " << number;
    }
}

// The x and y numbers of −1 stand apart at the origin, rather than as one cluster of two minus signs.
TEST(Figures, KeepTheNumbersOfTwoAxesApartAtTheOrigin) {
    startOffScreen();
    const Sheet sheet(1);
    const typeset::Drawing drawing =
        typeset::layOutFigure({&sheet, Qt::black}, Graph::plane("A grid", {-7, 7}, {-7, 7}, {350, 350}));
    std::vector<QRectF> minusOnes;
    for (const typeset::Glyphs& run : drawing.glyphs) {
        if (run.text == "\u22121") minusOnes.push_back(run.inkBounds());
    }
    ASSERT_EQ(minusOnes.size(), 2U);
    const QRectF between = minusOnes[0].united(minusOnes[1]);
    const qreal apartAcross = between.width() - minusOnes[0].width() - minusOnes[1].width();
    const qreal apartUp = between.height() - minusOnes[0].height() - minusOnes[1].height();
    EXPECT_GE(std::max(apartAcross, apartUp), 6);
}

// A line through the y-axis puts the y numbers along the grid's left edge. The x numbers then stand along
// its bottom edge too, as on a chart, rather than have the x number −2 at the left-hand corner stand in the
// y numbers' column, where it reads as one of them: "1, −2, −1".
TEST(Figures, StandNoNumberInTheColumnOfTheOtherAxis) {
    startOffScreen();
    const Sheet sheet(1);
    const typeset::Drawing drawing =
        typeset::layOutFigure({&sheet, Qt::black}, crossingLines({-1, 1, "−x + 1"}, {0, -2, "−2"}, 33));
    // The y numbers are set right, in a column that ends furthest left.
    std::vector<QRectF> numbers;
    for (const typeset::Glyphs& run : drawing.glyphs) {
        if (run.colour == Theme::muted) numbers.push_back(run.inkBounds());
    }
    const qreal columnEnd = std::ranges::min(numbers, {}, &QRectF::right).right();
    QRectF column;
    for (const QRectF& number : numbers) {
        if (std::abs(number.right() - columnEnd) < 1) column |= number;
    }
    ASSERT_GT(column.height(), 200);
    for (const QRectF& number : numbers) {
        if (std::abs(number.right() - columnEnd) < 1) continue;
        const bool inTheColumn = number.left() < column.right() + 6 && number.center().y() > column.top() &&
                                 number.center().y() < column.bottom();
        EXPECT_FALSE(inTheColumn) << number.center().x() << ", " << number.center().y();
    }
}

// A plane whose y numbers find no clear place by the y-axis, where the line y = x − 2 crosses it at −2,
// stands them along the left edge; its x numbers then stand along the bottom edge too, though none is in line
// with that column, so that the two scales read alike: every number in one column or in one row.
TEST(Figures, NumberBothAxesAlongTheEdgesWhereOneMustBe) {
    startOffScreen();
    const Sheet sheet(1);
    Graph graph = Graph::plane("A grid", {-5, 5, 2}, {-5, 5, 2}, {250, 250});
    graph.lineThrough({3, 1}, {-1, -3}, "A line", {.line = Ink::Red, .width = 2.2});
    graph.circle({0, 0}, std::sqrt(10), {.line = Ink::Blue, .width = 2.2});
    const typeset::Drawing drawing = typeset::layOutFigure({&sheet, Qt::black}, graph);
    std::vector<QRectF> numbers;
    for (const typeset::Glyphs& run : drawing.glyphs) {
        if (run.colour == Theme::muted) numbers.push_back(run.inkBounds());
    }
    ASSERT_EQ(numbers.size(), 8U);
    const qreal columnEnd = std::ranges::min(numbers, {}, &QRectF::right).right();
    const qreal rowTop = std::ranges::max(numbers, {}, &QRectF::top).top();
    for (const QRectF& number : numbers) {
        EXPECT_TRUE(std::abs(number.right() - columnEnd) < 1 || std::abs(number.top() - rowTop) < 1)
            << number.center().x() << ", " << number.center().y();
    }
}

// Lines just above and below the x-axis send its numbers to the bottom edge, and a point named at the left
// edge leaves no room there for the y number 2: the y numbers stay by their axis, and the audit says that
// the plane's two scales read apart.
TEST(Figures, SayWhereOneAxisIsNumberedAlongTheEdgeAndTheOtherBesideIt) {
    startOffScreen();
    const Sheet sheet(1);
    Graph graph = Graph::plane("A grid", {-5, 5, 2}, {-5, 5, 2}, {250, 250});
    graph.lineThrough({-5, 0.35}, {5, 0.35}, "A line", {.line = Ink::Red, .width = 2.2});
    graph.lineThrough({-5, -0.35}, {5, -0.35}, "A line", {.line = Ink::Red, .width = 2.2});
    graph.label({-5, 2}, "$P$", towards::left);
    const typeset::Drawing drawing =
        typeset::layOutFigure({&sheet, Qt::black, nullptr, nullptr, true}, graph);
    const QString faults = drawing.faults.join('\n');
    EXPECT_TRUE(faults.contains("along the grid's edge")) << faults.toStdString();
}

}  // namespace
}  // namespace tickmark::inspect
