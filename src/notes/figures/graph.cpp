/*
 * Draws the graph figures of the notes, from plotted curves and real-life graphs to proportion and
 * transformed functions, and lists them by name. Most functions set up axes first, then add curves
 * and labels in axis units, and return the result as a Figure. Two helpers, for proportion and for
 * the moved parabola, take parameters and are called from small lambdas in the list. Wording for a
 * screen reader is built up alongside the drawing.
 */
#include "figures/function_graphs.h"
#include "figures/labelled_rectangle.h"
#include "notes/figures/captions.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

Figure tableParabola() {
    // Over x from -2 to 2 this gives 10, 7, 6, 7 and 10, all below the top of the axis at 12. The
    // curve and its dots share the function, so they cannot drift apart.
    const auto curve = [](double x) { return x * x + 6; };
    Graph graph = Graph::plane("The five points of the table", {-3, 3}, {0, 12, 4, 2}, {210, 120});
    graph.plot(curve, "They lie on a U-shaped curve with its lowest point at (0, 6)");
    for (int x = -2; x <= 2; ++x) graph.dot({x, curve(x)}, 3.5);
    return graph;
}

Figure gradientTriangle() {
    const Point p{1, -2};
    const Point q{3, 8};
    Graph graph = Graph::plane("", {0, 5}, {-4, 10, 2, 2}, {220, 196});
    // The corner of the dashed triangle is (3, -2), level with P and under Q, so the gradient
    // reads 10 / 2 = 5. The points are computed from p and q, but the words "2 across", "10 up"
    // and "(2, 3)" are typed in and must follow any change to them.
    graph.lineThrough(p, q, "The line from P to Q goes 2 across and 10 up, through its midpoint (2, 3)")
        .polyline({p, {q.x, p.y}, q}, guideLine)
        .dot(p, 4)
        .dot(q, 4)
        .dot(midpoint(p, q), 4);
    graph.label(p, "$P$", towards::left);
    graph.label(q, "$Q$", towards::topLeft);
    graph.label(midpoint(p, q), "$(2, 3)$", towards::topLeft);
    graph.label({2, p.y}, "2 across", towards::bottom, Ink::Red);
    graph.label({q.x, 3}, "10 up", towards::right, Ink::Red);
    return graph;
}

Figure cycleRide() {
    Graph graph =
        Graph::chart("A ride of 30 km out in 3 hours, stopped for 1 hour, and 2 hours back",
                     {0, 6, 1, 1, "Time (hours)"}, {0, 40, 10, 10, "Distance from home (km)"}, {276, 188});
    graph.polyline({{0, 0}, {3, 30}, {4, 30}, {6, 0}}, style::curve);
    // The words stand at the middles of the three stretches: "out" at (1.5, 15) is halfway from
    // (0, 0) to (3, 30).
    graph.label({1.5, 15}, "out", towards::topLeft);
    graph.label({3.5, 30}, "stopped", towards::top);
    graph.label({5, 15}, "back", towards::topRight);
    return graph;
}

Figure milesToKilometres() {
    Graph graph =
        Graph::chart("A conversion graph, with arrows from 40 miles to 64 km and from 40 km to 25 miles",
                     {0, 50, 10, 5, "Miles"}, {0, 80, 20, 10, "Kilometres"}, {280, 208});
    graph.lineThrough({0, 0}, {50, 80}, "Its straight line runs from (0, 0) to (50, 80)");
    // The points run from the known value to the answer, so the arrowhead lands on the other axis.
    // The line climbs 80 / 50 = 1.6 km a mile, so 40 miles gives 64 km, and 40 km gives 40 / 1.6 =
    // 25 miles.
    graph.polyline({{40, 0}, {40, 64}, {0, 64}}, {.line = Ink::Red, .dashed = true, .arrowAtEnd = true});
    graph.polyline({{0, 40}, {25, 40}, {25, 0}}, {.line = Ink::Blue, .dashed = true, .arrowAtEnd = true});
    return graph;
}

// The power, statement and formula must express the same law: 0.5 goes with sqrt(x) and k sqrt(x),
// and -1 with frac(1, x) and k ÷ x.
Figure proportion(double power, const char* statement, const char* formula) {
    Figure graph = proportionGraph(power, {130, 110});
    const Markup law = fmt::format("$y ∝ {}$", statement);
    graph.label({0.5, 1}, law);
    // The graph's own description is read before it is replaced, so the spoken law goes in front
    // of it and nothing is lost.
    graph.description = fmt::format("{}: {}", spokenText(law), graph.description);
    graph.caption = fmt::format("$y = {}$", formula);
    return graph;
}

// The original is not symmetrical about the y-axis, so that no change looks like another.
Figure transformedParabola(const char* caption, Point shift, int sign) {
    const Point lowest{2, 1};
    const auto f = [=](double x) { return (x - lowest.x) * (x - lowest.x) + lowest.y; };
    // The turning point is worked out for the words alone, and has to match the solid curve: sign
    // first, then shift. Left 3 gives (-1, 1), up 3 gives (2, 4) and the reflection gives (2, -1).
    const Point turning{lowest.x + shift.x, sign * lowest.y + shift.y};
    Graph graph = Graph::plane(spokenText(caption), {-4, 5, 2, 1},
                               {.from = -5, .to = 7, .numberEvery = 2, .numberedAtEdge = true}, {180, 252});
    graph.plot(
        f, "Dashed: y equals f(x), a U-shaped curve with its lowest point at " + coordinatesInWords(lowest),
        style::dashed);
    // Taking shift.x away inside f moves the curve the way the shift points: for -3 it draws f(x +
    // 3), which is 3 to the left. The sign multiplies f before shift.y is added, so the reflection
    // is in the x-axis, not in a moved line.
    graph.plot(
        [=](double x) { return sign * f(x - shift.x) + shift.y; },
        fmt::format("Solid: {} with its {} point at {}", sign > 0 ? "a U-shaped curve" : "an upside-down U",
                    sign > 0 ? "lowest" : "highest", coordinatesInWords(turning)));
    graph.caption = caption;
    return graph;
}

Figure shiftedWave() {
    // The solid wave has amplitude 2 about a middle of 1, hence -1 to 3. It peaks where 2x - 90 is
    // 0 or 360, at 45 and 225 degrees.
    return degreesPlane("", {264, 168})
        .plot(cosineWave(1, 1, 0, 0), "Dashed: y equals cos x", style::dashed)
        .plot(cosineWave(2, 2, -90, 1),
              "Solid: a wave between minus 1 and 3, with peaks at 45 and 225 degrees");
}

}  // namespace

// The trial rectangle is drawn with sides 7.59 and 6.59, whose product is about 50.02, in keeping
// with the area in its caption.
NotesFigures graphFigures() {
    return {
        {"tableParabola", tableParabola},
        {"gradientTriangle", gradientTriangle},
        {"cycleRide", cycleRide},
        {"milesToKilometres", milesToKilometres},
        {"proportionalToX", [] { return proportion(1, "x", "kx"); }},
        {"proportionalToSquare", [] { return proportion(2, "x^2", "kx^2"); }},
        {"proportionalToRoot", [] { return proportion(0.5, "sqrt(x)", "k sqrt(x)"); }},
        {"inverselyProportional", [] { return proportion(-1, "frac(1, x)", "k ÷ x"); }},
        {"trialRectangle",
         [] {
             // x is 4.59 to 2 decimal places.
             return labelledRectangle("$(x + 3)$", "$(x + 2)$", {7.59, 6.59}, {170, 90}, "Area = 50 cm²");
         }},
        {"movedUp",
         [] {
             return transformedParabola("$y = f(x) + 3$: up 3", {0, 3}, 1);
         }},
        {"movedLeft",
         [] {
             return transformedParabola("$y = f(x + 3)$: left 3", {-3, 0}, 1);
         }},
        {"turnedOver",
         [] {
             return transformedParabola("$y = -f(x)$: reflected", {0, 0}, -1);
         }},
        {"shiftedWave", shiftedWave},
    };
}

}  // namespace tickmark
