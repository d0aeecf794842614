/*
 * Draws the figures of the algebra notes and lists them by name. Each is built by a function
 * without arguments, mostly from shared builders for graphs, number lines and matchsticks. The
 * points are worked out by hand and repeated in captions and descriptions, so a point and its
 * words must change together.
 */
#include "figures/matchsticks.h"
#include "figures/number_line.h"
#include "figures/straight_lines.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

constexpr Style guide{.dashed = true};

Figure solvedFromAGraph() {
    // x - 1 = -x + 7 gives x = 4 and y = 3, the point that is dotted. The dashed line drops from
    // there to the x-axis, where the solution is read.
    Graph graph = crossingLines({1, -1, "x - 1"}, {-1, 7, "-x + 7"}, 25);
    graph.line({4, 3}, {4, 0}, guide).dot({4, 3}, 4);
    return graph;
}

// The count is a template argument so that each pattern is a function of its own that the table
// can name.
template <int count>
Figure houses() {
    return matchstickPattern(count, MatchShape::House, count).pixelsPerUnit(48);
}

Figure atLeastFive() {
    return rangeOnNumberLine(2, 9, Bound{5, true}, {});
}

Figure fourUpToSeven() {
    return rangeOnNumberLine(2, 9, Bound{4, false}, Bound{7, true});
}

Figure testedRegion() {
    // The corners lie where y = 1, y = 2x + 3 and x + y = 6 meet. The cross at (2, 2) is inside: 2
    // > 1, 2 < 7 and 4 < 6.
    return shadedRegion("A shaded triangle with corners (−1, 1), (5, 1) and (1, 5), and a cross at (2, 2)",
                        {{-1, 1}, {5, 1}, {1, 5}}, -3, 7, 250)
        .cross({2, 2}, Ink::Line);
}

Figure lineAndCircle() {
    // The circle and the line keep near both axes, so the numbers stand along the grid's edges.
    const Axis axis{.from = -5, .to = 5, .numberEvery = 2, .numberedAtEdge = true};
    Graph graph = Graph::plane("A circle with its centre at the origin", axis, axis, {250, 250});
    graph.lineThrough({3, 1}, {-1, -3}, "A straight line cuts it at (3, 1) and (minus 1, minus 3)",
                      {.line = Ink::Red, .width = 2.2});
    // Both points must fit the radius and the line y = x - 2: 9 + 1 and 1 + 9 are each 10.
    graph.circle({0, 0}, std::sqrt(10), {.line = Ink::Blue, .width = 2.2}).dot({3, 1}, 4).dot({-1, -3}, 4);
    graph.caption = "The solutions are where the graphs cross";
    return graph;
}

Figure gradientAndIntercept() {
    Graph graph = Graph::plane("", {-2, 4}, {-1, 6}, {192, 224});
    // The line is y = 4 - 2x; the dashed step goes 1 across from (0, 4), then 2 down to meet it
    // again at (1, 2).
    graph.lineThrough({0, 4}, {2, 0}, "A line through (0, 4) that goes down 2 for every 1 across")
        .polyline({{0, 4}, {1, 4}, {1, 2}}, guide)
        .dot({0, 4}, 4);
    // Inside the step, clear of the line.
    graph.label({0.6, 4}, 1, towards::bottom);
    graph.label({1, 3}, "down 2", towards::right);
    return graph;
}

}  // namespace

NotesFigures algebraFigures() {
    return {
        {"solvedFromAGraph", solvedFromAGraph},
        {"oneHouse", houses<1>},
        {"twoHouses", houses<2>},
        {"threeHouses", houses<3>},
        {"atLeastFive", atLeastFive},
        {"fourUpToSeven", fourUpToSeven},
        {"testedRegion", testedRegion},
        {"lineAndCircle", lineAndCircle},
        {"gradientAndIntercept", gradientAndIntercept},
    };
}

}  // namespace tickmark
