#include "figures/straight_lines.h"

#include <algorithm>
#include <cmath>

namespace tickmark {
namespace {

constexpr double leftEdge = -2;
constexpr double rightEdge = 5;
constexpr double topEdge = 5;

Markup equationOf(const StraightLine& line) {
    return fmt::format("$y = {}$", line.formula);
}

void drawLabelled(Graph& graph, const StraightLine& line, Ink ink, std::string_view colour) {
    const Markup equation = equationOf(line);
    graph.lineThrough({0, line.at(0)}, {1, line.at(1)}, fmt::format("{}: {}", colour, spokenText(equation)),
                      {.line = ink, .width = 2.2});
    const double y = std::clamp(line.at(rightEdge), -topEdge, topEdge);
    if (y == line.at(rightEdge)) {
        graph.label({rightEdge, y}, equation, towards::right, ink);
    } else {
        // Beside the line a little inside the edge that it leaves by, on the side that it runs on towards;
        // not past the numbers that stand along the edge, away from the line.
        constexpr double inside = 0.5;
        const double at = y - std::copysign(inside, y);
        const double across = y * line.gradient > 0 ? 1 : -1;
        // Square off the line, so that the corner nearest it keeps clear of it, however steep.
        graph.label({(at - line.intercept) / line.gradient, at}, equation,
                    Point(std::abs(line.gradient), -std::copysign(1, line.gradient)) * across, ink);
    }
}

}  // namespace

Graph crossingLines(const StraightLine& first, const StraightLine& second, double pixelsPerUnit) {
    Graph graph = Graph::plane("Two lines", {leftEdge, rightEdge}, {-topEdge, topEdge},
                               Point(rightEdge - leftEdge, 2 * topEdge) * pixelsPerUnit);
    drawLabelled(graph, first, Ink::Blue, "Blue");
    drawLabelled(graph, second, Ink::Red, "Red");
    return graph;
}

Graph shadedRegion(std::string description, const std::vector<Point>& corners, double from, double to,
                   double pixels) {
    Graph graph = Graph::plane(spokenText(description), {from, to}, {from, to}, {pixels, pixels});
    graph.polygon(corners, {.line = Ink::None, .fill = Ink::Accent, .fillOpacity = 0.2});
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point start = corners[index];
        const Point end = corners[(index + 1) % corners.size()];
        const bool isOpen = start.x == end.x && (start.x == from || start.x == to);
        if (!isOpen)
            graph.lineThrough(start, end,
                              fmt::format("A boundary line through {} and {}", coordinatesInWords(start),
                                          coordinatesInWords(end)));
    }
    return graph;
}

}  // namespace tickmark
