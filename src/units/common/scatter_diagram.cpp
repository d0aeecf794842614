// A scatter diagram: its correlation and, if it has one, the line of best fit, the outlier and an estimate.
#include <fmt/ranges.h>

#include "figures/graph.h"
#include "sheet/rules.h"
#include "units/common/data_handling.h"

namespace tickmark {
namespace {

enum Correlation { positive = 1, negative, none };

constexpr int pointCount = 10;
constexpr int outlier = 6;

// An estimate at 8 stone is right strictly inside its window.
struct Window {
    int above;
    int below;
};

Window windowOf(bool rising) {
    return rising ? Window{175, 195} : Window{168, 182};
}

// The points stand a quarter of a stone apart, the eighth at 8 stone, and heights are drawn in quarters of a
// centimetre. Without a trend they go down from 200 cm.
Point plotted(double point, double quarters) {
    return {6 + point / 4, 200 - quarters / 4};
}

// With one, they go from the trend's height at 8 stone, which stands in the middle of the estimate's window
// however steep the trend is, so that a reading may be out by as much either way.
Point onTheTrend(double point, double quarters, int step, bool rising) {
    const Window window = windowOf(rising);
    const double middle = (window.above + window.below) / 2.0;
    const double fromTheMiddle = (quarters - 8 * step) / 4;
    return {6 + point / 4, rising ? middle + fromTheMiddle : middle - fromTheMiddle};
}

// "6.25 stone and 161.5 cm"
std::string pointInWords(Point at) {
    return fmt::format("{} stone and {} cm", Number::exactly(at.x).rounded(2).text(),
                       Number::exactly(at.y).rounded(2).text());
}

void describePoints(Graph& graph, const std::vector<Point>& points) {
    std::vector<std::string> words;
    for (const Point point : points) words.push_back(pointInWords(point));
    graph.describe(fmt::format("The points, from left to right: {}", fmt::join(words, "; ")));
}

// Whether the correlation coefficient against the points' order is 0.3 or more in size. Below that, ten
// points show no trend that the eye picks out; a positive or negative diagram's ten points reach 0.74 at the
// least, with its outlier, and 0.94 without it.
bool showsATrend(const std::array<long, pointCount>& heights) {
    long sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
    for (long x = 0; x < pointCount; ++x) {
        sumX += x;
        sumY += heights[x];
        sumXX += x * x;
        sumYY += heights[x] * heights[x];
        sumXY += x * heights[x];
    }
    const long covariance = pointCount * sumXY - sumX * sumY;
    return 100 * covariance * covariance >=
           9 * (pointCount * sumXX - sumX * sumX) * (pointCount * sumYY - sumY * sumY);
}

void plotWithoutTrend(Graph& graph, Draw& draw) {
    std::array<long, pointCount> heights{};
    do {
        for (long& height : heights) height = draw.integer(1, 160);
    } while (showsATrend(heights));
    std::vector<Point> points;
    for (int point = 1; point <= pointCount; ++point) {
        points.push_back(plotted(point, heights[point - 1]));
        graph.dot(points.back(), 4.5);
    }
    describePoints(graph, points);
}

// Gives back the points, which can be clicked.
std::vector<Option> plotWithTrend(Graph& graph, Draw& draw, bool rising) {
    const int step = draw.integer(10, 15);
    std::vector<Option> points;
    std::vector<Point> places;
    for (int point = 1; point <= pointCount; ++point) {
        const int scatter = draw.integer(-10, 10);
        const Point at = onTheTrend(
            point, point * step + (rising ? -scatter : scatter) + (point == outlier ? 50 : 0), step, rising);
        points.push_back({.name = numbered("sdplot", point),
                          .caption = fmt::format("{} stone, {} cm", at.x, at.y),
                          .isPoint = true});
        graph.label(at, points.back());
        places.push_back(at);
    }
    describePoints(graph, places);

    // One line follows the trend, and the other is its mirror image.
    const Point start = onTheTrend(0.5, 0.5 * step, step, rising);
    const Point end = onTheTrend(pointCount + 0.5, (pointCount + 0.5) * step, step, rising);
    const auto [low, high] = std::minmax(start.y, end.y);
    graph.line({start.x, low}, {end.x, high}, {.line = Ink::Blue, .width = 2});
    graph.line({start.x, high}, {end.x, low}, {.line = Ink::Red, .width = 2});
    graph.label({end.x, high}, "**Blue**", towards::right, Ink::Blue);
    graph.label({end.x, low}, "**Red**", towards::right, Ink::Red);
    graph.describe(fmt::format("Two straight lines: Blue rises from {} to {}, and Red falls from {} to {}",
                               pointInWords({start.x, low}), pointInWords({end.x, high}),
                               pointInWords({start.x, high}), pointInWords({end.x, low})));
    return points;
}

}  // namespace

void scatterDiagram(Sheet& sheet, Draw& draw) {
    const int correlation = draw.integer(positive, none);
    Graph graph =
        Graph::chart("A scatter diagram of height against weight", {6, 9, 0.5, 0.25, "Weight (stone)"},
                     {155, 205, 5, 5, "Height (cm)"}, {372, 370});
    std::vector<Option> points;
    if (correlation == none) {
        plotWithoutTrend(graph, draw);
    } else {
        points = plotWithTrend(graph, draw, correlation == positive);
    }

    sheet.text("The scatter diagram shows the weights and heights of ten people.");
    sheet.columns({8, 7});
    sheet.figure(graph);
    sheet.nextColumn();
    sheet.part(firstSkill, "What type of correlation does it show?")
        .choose(options("correlation", {"Positive", "Negative", "None"}), correlation);
    if (correlation == none) return;

    sheet.part(secondSkill, "Which line of best fit shows the general trend of the scatter diagram?")
        .choose(options("correlation", {"Blue", "Red"}, 4), correlation)
        .below();
    sheet.part(thirdSkill, "One of the points doesn't fit the pattern. Choose it.").choose(points, outlier);

    const Window window = windowOf(correlation == positive);
    sheet.part(fourthSkill, "If I were 8 stone, approximately how tall would I be? Use the line of best fit.")
        .answer("{} cm", box("sdinput1", (window.above + window.below) / 2))
        .rightWhen(isStrictlyBetween("sdinput1", window.above, window.below))
        .revealing(Part::Reveal::Never)
        .below();
}

}  // namespace tickmark
