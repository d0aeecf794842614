#include <gmock/gmock.h>

#include "app/application.h"
#include "figures/charts.h"
#include "figures/graph.h"
#include "ui/theme.h"
#include "ui/typeset/audit/numbers.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// A number 8 pixels wide and 12 high, centred on a point.
ScaleNumber number(const char* text, bool across, QPointF tick, QPointF centre) {
    return {text, tick, across, QRectF(centre - QPointF(4, 6), QSizeF(8, 12))};
}

// Upright numbers 2, 4 and 6 down the left edge at x = 0, 12 pixels to the left of their ticks, with
// their axis's ticks 20 pixels apart from y = 0 upwards (on the page, y grows downwards).
std::vector<ScaleNumber> columnAtTheEdge() {
    std::vector<ScaleNumber> numbers;
    for (const int step : {1, 2, 3})
        numbers.push_back(
            number(std::to_string(2 * step).c_str(), false, {0, -20.0 * step}, {-12, -20.0 * step}));
    numbers.push_back(number("-2", false, {0, 20}, {-12, 20}));
    return numbers;
}

TEST(NumbersAudit, FindsANumberInTheLineOfAnotherAxis) {
    struct Case {
        const char* about;
        std::vector<ScaleNumber> added;
        std::size_t faults;
    };
    const std::vector<Case> cases{
        // The x-axis runs through the grid at y = 0, and its first number stands under the grid's corner.
        {"an x number under the left-hand end of its axis, in the column",
         {number("-4", true, {0, 0}, {-10, 12})},
         1},
        {"the next x number, well right of the column", {number("-2", true, {30, 0}, {30, 12})}, 0},
        {"an x number just clear of the column", {number("-4", true, {8, 0}, {8, 12})}, 0},
        // Along the bottom edge, below the column's lowest number, as on a chart.
        {"x numbers along the bottom edge",
         {number("-4", true, {0, 40}, {0, 52}), number("-2", true, {30, 40}, {30, 52})},
         0},
    };
    for (const auto& [about, added, faults] : cases) {
        std::vector<ScaleNumber> numbers = columnAtTheEdge();
        numbers.insert(numbers.end(), added.begin(), added.end());
        EXPECT_THAT(numbersInAnotherAxisLine(numbers), SizeIs(faults)) << about;
    }

    // The same along a row: an upright number that stands among the x numbers under the axis.
    std::vector<ScaleNumber> row;
    for (const int x : {-2, -1, 1, 2})
        row.push_back(number(std::to_string(x).c_str(), true, {20.0 * x, 0}, {20.0 * x, 12}));
    row.push_back(number("-1", false, {0, 20}, {-10, 10}));
    EXPECT_THAT(numbersInAnotherAxisLine(row),
                testing::ElementsAre("the number \"-1\" stands in the row of the numbers \"-2\" to \"2\""));
}

// A plane whose upright numbers are asked to stand along the grid's edge, with its x-axis through the grid,
// stands its x numbers along the bottom edge too, so that "−4" is not read down the side.
TEST(NumbersAudit, PassesAPlaneNumberedAlongOneEdge) {
    startOffScreen();
    const Sheet sheet(1);
    Graph graph = Graph::plane("A grid", {-4, 5, 2, 1},
                               {.from = -5, .to = 7, .numberEvery = 2, .numberedAtEdge = true}, {180, 252});
    graph.plot([](double x) { return (x - 2) * (x - 2) + 1; },
               "A U-shaped curve with its lowest point at (2, 1)");
    EXPECT_THAT(layOutFigure({&sheet, Qt::black, nullptr, nullptr, true}, graph).faults, IsEmpty());
}

TEST(NumbersAudit, FindsANumberSetSmallerThanItsFiguresLabels) {
    struct Case {
        const char* about;
        qreal numberSize;
        qreal wordsSize;  // 0 for a figure whose labels are all maths
        std::size_t faults;
    };
    for (const auto& [about, numberSize, wordsSize, faults] : {
             Case{"as large as the words beside it", 14, 14, 0},
             {"as large as a figure's labels, where every label is maths", 14, 0, 0},
             {"a size below a figure's labels, though as large as the page's least text", 13, 0, 1},
             {"below the words beside it", 14, 16, 1},
         }) {
        ScaleNumber small = number("4", false, {0, -20}, {-12, -20});
        small.size = numberSize;
        EXPECT_THAT(numbersSetSmall({small}, wordsSize), SizeIs(faults)) << about;
    }
}

// As a student sees it on the page: the numbers up the side of a bar chart in the type of the names under
// its bars.
TEST(NumbersAudit, SetsAChartsNumbersAsLargeAsItsOtherLabels) {
    startOffScreen();
    const Sheet sheet(1);
    const Graph chart = barChart({"Walk", "Cycle"}, {4, 8}, "Way of travelling",
                                 {0, 10, 1, 1, "Number of students"}, {200, 370});
    const Drawing drawing = layOutFigure({&sheet, Qt::black, nullptr, nullptr, true}, chart);
    EXPECT_THAT(drawing.faults, IsEmpty());
    std::vector<int> numberSizes, nameSizes;
    for (const Glyphs& run : drawing.glyphs)
        (run.colour == Theme::muted ? numberSizes : nameSizes).push_back(run.font.pixelSize());
    ASSERT_THAT(numberSizes, SizeIs(11));
    EXPECT_THAT(numberSizes, testing::Each(testing::Ge(std::ranges::max(nameSizes))));
}

}  // namespace
}  // namespace tickmark::typeset
