/*
 * Draws flat nets in which each edge is as long as the one it meets when folded, so a face cannot
 * be resized without its neighbours.
 */
#include "figures/nets.h"

#include "figures/polygons.h"

namespace tickmark {

Figure triangularPrismNet() {
    Figure net("Three rectangles in a row, with a triangle above and below the middle one");
    constexpr double length = 1.5;
    for (const int face : {0, 1, 2}) net.rectangle({face, 0}, {face + 1, length}, style::shaded);
    // An equilateral triangle with sides of 1, the width of a rectangle. The half turn about the
    // middle rectangle's centre, (1.5, 0.75), carries it from the top edge to the bottom one.
    const Outline end{{1, length}, {2, length}, Point(1, length) + polar(1, 60)};
    net.polygon(end, style::shaded).polygon(turned(end, 180, {1.5, length / 2}), style::shaded);
    return net;
}

Figure cylinderNet() {
    Figure net("A rectangle with a circle above it and a circle below it");
    // The rectangle is twice this wide, the circumference of the circles of radius 1 that it wraps
    // round.
    constexpr double halfWay = std::numbers::pi;
    constexpr double height = 2.8;
    net.rectangle({-halfWay, 0}, {halfWay, height}, style::shaded);
    net.circle({0, height + 1}, 1, style::shaded).circle({0, -1}, 1, style::shaded);
    return net;
}

Figure cubeNet() {
    Figure net("Six squares in a cross");
    for (const Point corner : {Point(0, 0), {0, 1}, {0, 2}, {0, 3}, {-1, 2}, {1, 2}})
        net.rectangle(corner, corner + Point(1, 1), style::shaded);
    return net;
}

Figure squarePyramidNet() {
    Figure net("A square with a triangle on each side");
    net.rectangle({-1, -1}, {1, 1}, style::shaded);
    // Each triangle is 1.9 high, more than the 1 from an edge to the square's middle, so the tips
    // can meet above it.
    for (const int degrees : {0, 90, 180, 270})
        net.polygon(turned({{-1, 1}, {1, 1}, {0, 2.9}}, degrees), style::shaded);
    return net;
}

}  // namespace tickmark
