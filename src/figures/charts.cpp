/*
 * Draws the charts and, beside each drawing, builds the sentences that say the same in words. The
 * two have to be changed together, since colours, dashes and the order of branches are set once
 * for the eye and once in text. joinPoints and addLegend add to a graph that the caller already
 * holds, and take marker and line from the same helpers so that key and plot agree.
 */
#include "figures/charts.h"

#include <fmt/ranges.h>

namespace tickmark {
namespace {

constexpr Style barStyle{.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.22};

// Both phrases have to start with a small t, because joinPoints overwrites that letter with a
// capital, and their colours and shapes have to match lineOf and drawMarker.
std::string_view seriesInWords(Series series) {
    return series == Series::First ? "the blue line with round dots" : "the red dashed line with squares";
}

Style lineOf(Series series) {
    return series == Series::First ? Style{.line = Ink::Blue, .width = 2}
                                   : Style{.line = Ink::Red, .width = 2, .dashed = true};
}

// Measured in pixels from the middle to a side, so the square is 13 across and still shows round a
// dot of radius 4 at the same point.
constexpr double half = 6.5;  // of a square marker

void drawMarker(Graph& graph, Point at, Series series) {
    if (series == Series::First) {
        graph.dot(at, 4, style::solid(Ink::Blue));
    } else {
        graph.mark(at, {{-half, -half}, {half, -half}, {half, half}, {-half, half}},
                   {.line = Ink::Red, .width = 2}, true);
    }
}

// "Heads 0.3", "Tails with no probability shown", or "Tails with a box".
std::string branchInWords(const Markup& outcome, const Markup& probability) {
    const std::string said = spokenText(probability);
    if (said.empty()) return spokenText(outcome) + " with no probability shown";
    // This relies on spokenText beginning the words for a box with "a box"; with other wording the
    // "with" would be lost.
    return spokenText(outcome) + (said.starts_with("a box") ? " with " : " ") + said;
}

}  // namespace

Figure probabilityTree(std::array<Markup, 2> stages, std::array<Markup, 2> outcomes,
                       std::array<Markup, 6> branches, Point pixels) {
    constexpr double wordRoom = 56;
    // At the default 266 by 208 a branch reaches 105 across, the second forks start at 161 and
    // their tips end at 266, with the last outcome labels beyond that. The spreads of 0.34 and
    // 0.16 add up to a half, so the outermost tips lie 104 above and below the middle.
    const double reach = (pixels.x - wordRoom) / 2;
    const double firstSpread = 0.34 * pixels.y;
    const double secondSpread = 0.16 * pixels.y;
    const double headings = pixels.y / 2 + 42;
    Figure tree("A tree diagram");
    const auto stage = [&](std::string_view heading, std::size_t first) {
        tree.describe(fmt::format("{}: {}, {}", heading, branchInWords(outcomes[0], branches[first]),
                                  branchInWords(outcomes[1], branches[first + 1])));
    };
    stage(spokenText(stages[0]), 0);
    stage(fmt::format("{}, after {}", spokenText(stages[1]), spokenText(outcomes[0])), 2);
    stage(fmt::format("After {}", spokenText(outcomes[1])), 4);
    tree.pixelsPerUnit(1);

    // The counter runs on through all three forks, so they have to be drawn in the order of the
    // list: first stage, after the top outcome, after the bottom one, with the upper branch first
    // in each.
    std::size_t nextBranch = 0;
    const auto fork = [&](Point root, double spread) {
        for (const int side : {1, -1}) {
            const Point tip = root + Point(reach, side * spread);
            tree.line(root, tip);
            tree.label(tip, outcomes[side == 1 ? 0 : 1], towards::right);
            tree.label(midpoint(root, tip), branches[nextBranch++], (tip - root).perpendicular() * side,
                       Ink::Accent)
                .gap = 3;
        }
    };
    fork({0, 0}, firstSpread);
    fork({reach + wordRoom, firstSpread}, secondSpread);
    fork({reach + wordRoom, -firstSpread}, secondSpread);
    tree.label({reach, headings}, fmt::format("**{}**", stages[0]));
    tree.label({2 * reach + wordRoom, headings}, fmt::format("**{}**", stages[1]));
    return tree;
}

Figure boxPlot(const std::array<int, 5>& values, const Axis& scale, Point pixels) {
    // The values are read by position, so they have to come in rising order. The upright axis is
    // not drawn; its 0 to 4 gives the box a place from 1 to 3, with the whiskers halfway up at 2.
    const auto [lowest, lowerQuartile, median, upperQuartile, highest] = values;
    Graph plot = Graph::chart("A box plot above a numbered scale", scale,
                              {.from = 0, .to = 4, .numberEvery = 0, .gridEvery = 0, .drawn = false}, pixels);
    const Style outline{.line = Ink::Accent, .width = 2};
    plot.rectangle({lowerQuartile, 1}, {upperQuartile, 3},
                   {.line = Ink::Accent, .fill = Ink::Accent, .width = 2});
    plot.line({median, 1}, {median, 3}, outline);
    plot.describe(
        fmt::format("The whiskers reach from {} to {}. The box runs from {} to {}, with the median at {}",
                    spokenText(lowest), spokenText(highest), spokenText(lowerQuartile),
                    spokenText(upperQuartile), spokenText(median)));
    for (const auto& [end, box] : {std::pair(lowest, lowerQuartile), std::pair(highest, upperQuartile)}) {
        plot.line({end, 2}, {box, 2}, outline).line({end, 1.4}, {end, 2.6}, outline);
    }
    return plot;
}

Graph barChart(const std::vector<Markup>& categories, const std::vector<int>& counts, Markup title,
               Axis upwards, Point pixels) {
    // Each category takes one unit of this axis and its bar the middle 0.6 of it: bar 2 runs from
    // 2.2 to 2.8, with its name under 2.5. There must be at least as many categories as counts.
    const Axis across{0, static_cast<double>(counts.size()), 0, 0, std::move(title)};
    Graph graph = Graph::chart("A bar chart", across, std::move(upwards), pixels);
    std::vector<std::string> bars;
    for (std::size_t bar = 0; bar < counts.size(); ++bar) {
        graph.rectangle({bar + 0.2, 0}, {bar + 0.8, counts[bar]}, barStyle);
        graph.label({bar + 0.5, 0}, categories[bar], towards::bottom).gap = 7;
        bars.push_back(fmt::format("{} {}", spokenText(categories[bar]), counts[bar]));
    }
    graph.describe(fmt::format("The bars: {}", fmt::join(bars, ", ")));
    return graph;
}

Graph histogram(const std::vector<int>& bounds, const std::vector<double>& densities, Axis across,
                Axis upwards, Point pixels) {
    upwards.title = "Frequency density";
    Graph graph = Graph::chart("A histogram with bars of different widths", std::move(across),
                               std::move(upwards), pixels);
    std::vector<std::string> bars;
    // There has to be one bound more than there are densities. Bounds 0, 10, 30 with densities 1.2
    // and 0.45 give bars of areas 12 and 9, which are the frequencies. The rounding affects the
    // words, not the drawn heights.
    for (std::size_t bar = 0; bar < densities.size(); ++bar) {
        graph.rectangle({bounds[bar], 0}, {bounds[bar + 1], densities[bar]}, barStyle);
        bars.push_back(fmt::format("from {} to {}, {}", bounds[bar], bounds[bar + 1],
                                   Number::exactly(densities[bar]).rounded(2).text()));
    }
    graph.describe(fmt::format("The bars' heights: {}", fmt::join(bars, "; ")));
    return graph;
}

void joinPoints(Graph& graph, const std::vector<Point>& points, Series series) {
    graph.polyline(points, lineOf(series));
    std::vector<std::string> words;
    for (const Point point : points) {
        drawMarker(graph, point, series);
        words.push_back(coordinatesInWords(point));
    }
    std::string line(seriesInWords(series));
    line.front() = 'T';
    graph.describe(fmt::format("{} joins {}", line, fmt::join(words, ", ")));
}

void addLegend(Graph& graph, Point at, Series series, Markup name) {
    // The line of a key stops at the rims of a hollow marker, as the plotted line does.
    if (series == Series::First) {
        graph.mark(at, {{-18, 0}, {18, 0}}, lineOf(series));
    } else {
        // Each piece runs from 18 to 9.5 pixels from the middle, which leaves 3 clear outside the
        // square's side at 6.5.
        for (const double side : {-1, 1})
            graph.mark(at, {{side * 18, 0}, {side * (half + 3), 0}}, lineOf(series));
    }
    drawMarker(graph, at, series);
    // The description has to come before the label, which takes the name by move.
    graph.describe(fmt::format("Key: {} is {}", seriesInWords(series), spokenText(name)));
    graph.label(at, std::move(name), towards::right).gap = 25;
}

}  // namespace tickmark
