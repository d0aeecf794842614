#include "figures/matchsticks.h"

#include <array>

namespace tickmark {
namespace {

constexpr double matchPixels = 62;
const double triangleHeight = std::sqrt(3.0) / 2;

// Each match is drawn with three paths.
constexpr std::size_t pathsPerMatch = 3;

// Each end stops short of its corner by a share of the match's length.
constexpr double cornerGap = 0.13;
// A roof meets the top of a wall nearly in line, where the usual gaps would leave it floating above, so
// the wall reaches further up.
constexpr double eavesGap = 0.08;

void layMatch(Figure& figure, Point foot, Point head, double footGap = cornerGap,
              double headGap = cornerGap) {
    const Point start = foot + (head - foot) * footGap;
    const Point end = head - (head - foot) * headGap;
    figure.line(start, end, {.width = 5.4});
    figure.line(start, end, {.line = Ink::Yellow, .width = 3.4});
    figure.dot(end, 3.8, style::solid(Ink::Red));
}

void layTriangles(Figure& figure, int count) {
    // The corners zigzag between the bottom and the top; each is joined to the two before it.
    const auto corner = [](int index) { return Point(index / 2.0, index % 2 * triangleHeight); };
    for (int index = 1; index <= count + 1; ++index) {
        layMatch(figure, corner(index - 1), corner(index));
        if (index > 1) layMatch(figure, corner(index), corner(index - 2));
    }
}

void laySquares(Figure& figure, int count, bool roofed) {
    const double wallTopGap = roofed ? eavesGap : cornerGap;
    layMatch(figure, {0, 0}, {0, 1}, cornerGap, wallTopGap);
    for (int left = 0; left < count; ++left) {
        layMatch(figure, {left + 1, 0}, {left, 0});
        layMatch(figure, {left + 1, 0}, {left + 1, 1}, cornerGap, wallTopGap);
        const Point ridge(left + 0.5, 1 + triangleHeight);
        if (roofed) layMatch(figure, {left, 1}, ridge);
        layMatch(figure, roofed ? ridge : Point(left, 1), {left + 1, 1});
    }
}

}  // namespace

Figure matchstickPattern(int place, MatchShape shape, int shapes) {
    constexpr std::array names{"triangle", "square", "five-sided house"};
    const char* name = names.at(static_cast<std::size_t>(shape));
    Figure figure(shapes == 1 ? fmt::format("One {} made of matches", name)
                              : fmt::format("A row of {} {}s that share their matches", shapes, name));
    figure.pixelsPerUnit(matchPixels).caption = fmt::format("Pattern {}", place);
    if (shape == MatchShape::Triangle) {
        layTriangles(figure, shapes);
    } else {
        laySquares(figure, shapes, shape == MatchShape::House);
    }
    figure.describe(fmt::format("{} matches in all", figure.paths.size() / pathsPerMatch));
    return figure;
}

}  // namespace tickmark
