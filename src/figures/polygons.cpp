/*
 * Moves polygons, held as lists of corners, by changing a copy and handing it back, and draws
 * them. The named shapes pass fixed corners to helpers that shade the outline and then mark sides
 * by index, so the order of the corners decides which sides are marked. Squared paper is described
 * from the corners after they are moved, so that words and picture agree.
 */
#include "figures/polygons.h"

#include <algorithm>

#include "figures/geometry.h"

namespace tickmark {
namespace {

// The dashes on each side, starting from the side between the first two corners.
Figure withEqualSides(std::string description, const Outline& corners, const std::vector<int>& dashes) {
    Figure figure(std::move(description));
    figure.polygon(corners, style::shaded);
    // The remainder joins the last corner back to the first. There may be fewer counts than
    // corners, but not more.
    for (std::size_t side = 0; side < dashes.size(); ++side)
        markEqual(figure, corners[side], corners[(side + 1) % corners.size()], dashes[side]);
    return figure;
}

Figure regular(int sides) {
    return withEqualSides(fmt::format("A shape with {} equal sides", sides), regularPolygon(sides),
                          std::vector(sides, 1));
}

// Needs four corners and at most two pairs. Both sides of a pair are passed running the same way:
// corners 0 to 1 with 3 to 2, then 1 to 2 with 0 to 3.
Figure withParallelSides(std::string description, const Outline& corners, int pairs) {
    Figure figure(std::move(description));
    figure.polygon(corners, style::shaded);
    for (int pair = 0; pair < pairs; ++pair) {
        markParallel(figure, corners[pair], corners[pair + 1], pair + 1);
        markParallel(figure, corners[(pair + 3) % 4], corners[pair + 2], pair + 1);
    }
    return figure;
}

Figure rightAngledTriangle() {
    const Outline corners{{0, 0}, {7, 0}, {0, 4}};
    Figure figure("A triangle with a square corner and three sides of different lengths");
    figure.polygon(corners, style::shaded);
    markRightAngle(figure, corners[1], corners[0], corners[2]);
    return figure;
}

}  // namespace

// Starting half a step before straight down sets the first two corners level: a square begins at
// -135 and -45 degrees.
Outline regularPolygon(int sides) {
    Outline corners;
    for (int corner = 0; corner < sides; ++corner)
        corners.push_back(polar(1, -90 + (corner - 0.5) * 360 / sides));
    return corners;
}

Outline translated(Outline shape, Point by) {
    for (Point& corner : shape) corner = corner + by;
    return shape;
}

Outline turned(Outline shape, double degrees, Point centre) {
    for (Point& corner : shape) corner = rotated(corner, degrees, centre);
    return shape;
}

// An image is twice the foot of the perpendicular to the mirror, less the corner: in the line
// through (0, 0) and (0, 1), (3, 2) has its foot at (0, 2) and goes to (-3, 2). The two points
// must differ. The corners then run round the opposite way.
Outline reflected(Outline shape, Point onMirror, Point alsoOnMirror) {
    const Point across = (alsoOnMirror - onMirror).perpendicular();
    for (Point& corner : shape)
        corner = intersection(onMirror, alsoOnMirror, corner, corner + across) * 2 - corner;
    return shape;
}

// Enlarges from the origin, so a shape that lies elsewhere also moves.
Outline enlarged(Outline shape, double factor) {
    for (Point& corner : shape) corner = corner * factor;
    return shape;
}

// Rounding clears the small errors that turning can leave, so 2.9999999 is read as 3.
std::string cornersInWords(const Outline& shape) {
    std::string words;
    for (const Point corner : shape)
        words += fmt::format("{}({}, {})", words.empty() ? "" : ", ", spokenText(std::lround(corner.x)),
                             spokenText(std::lround(corner.y)));
    return words;
}

void drawNamed(Figure& grid, const Outline& shape, std::string_view name, Ink ink, bool nameBeside) {
    grid.polygon(shape, {.line = ink, .fill = ink, .fillOpacity = 0.2, .width = 1.8});
    if (!nameBeside) {
        grid.label(centroid(shape), fmt::format("**{}**", name));
        return;
    }
    // The name goes at the leftmost x, half way up the shape's height, which need not be a point
    // on its edge.
    const auto [lowest, highest] = std::ranges::minmax(shape, {}, &Point::y);
    const double left = std::ranges::min(shape, {}, &Point::x).x;
    grid.label({left, (lowest.y + highest.y) / 2}, fmt::format("**{}**", name), towards::left).gap = 5;
}

Figure onSquaredPaper(const Outline& shape, double pixelsPerSquare) {
    constexpr int squares = 6;
    // The shift is a whole number, to keep corners on the ruling: a shape from 0 to 3 moves by 1.5
    // rounded down, and lies from 1 to 4. Rounding the sum first stops a tiny error from lowering
    // the result by a whole square.
    const auto toTheMiddle = [&shape](double Point::*axis) {
        const auto [least, most] = std::ranges::minmax(shape, {}, axis);
        return std::floor((squares - std::round(least.*axis + most.*axis)) / 2);
    };
    const Outline placed = translated(shape, {toTheMiddle(&Point::x), toTheMiddle(&Point::y)});

    Figure paper("A shape on squared paper, with corners at " + cornersInWords(placed));
    paper.pixelsPerUnit(pixelsPerSquare);
    constexpr Style ruling{.line = Ink::Grid, .width = 1};
    for (int at = 0; at <= squares; ++at)
        paper.line({at, 0}, {at, squares}, ruling).line({0, at}, {squares, at}, ruling);
    paper.polygon(placed, {.fill = Ink::Accent, .fillOpacity = 0.25});
    return paper;
}

// A value without a case would leave the switch and be drawn as the isosceles triangle, so a new
// shape needs its own case.
Figure pictureOf(NamedShape shape) {
    using enum NamedShape;
    switch (shape) {
        // The sides are about 3.3, 6.5, 6.5 and 3.3 long, hence the order of the dashes.
        case Kite:
            return withEqualSides(
                "A four-sided shape with two short equal sides next to each other, and two long equal sides",
                {{0, 0}, {2, -2.6}, {8, 0}, {2, 2.6}}, {1, 2, 2, 1});
        case Trapezium:
            return withParallelSides("A four-sided shape with one pair of parallel sides",
                                     {{0, 0}, {8, 0}, {5.2, 4.2}, {1.2, 4.2}}, 1);
        case Parallelogram:
            return withParallelSides("A four-sided shape with two pairs of parallel sides",
                                     {{0, 0}, {6, 0}, {8, 4.2}, {2, 4.2}}, 2);
        case Pentagon: return regular(5);
        case Hexagon: return regular(6);
        case Octagon: return regular(8);
        case EquilateralTriangle: return regular(3);
        case RightAngledTriangle: return rightAngledTriangle();
        case IsoscelesTriangle: break;
    }
    // Half the base, 4, is more than the height, 2.7, which makes the top angle about 112 degrees,
    // as described. The base comes first and has no equal, so its count is 0.
    return withEqualSides("A triangle with two equal sides that meet at more than 90 degrees",
                          {{0, 0}, {8, 0}, {4, 2.7}}, {0, 1, 1});
}

}  // namespace tickmark
