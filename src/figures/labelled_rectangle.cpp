/*
 * Draws a rectangle at one unit to the pixel, then labels its top, right side and middle, pairing
 * each side's drawn length with the length it stands for.
 */
#include "figures/labelled_rectangle.h"

#include <algorithm>

namespace tickmark {

Figure labelledRectangle(const Markup& length, const Markup& width, Point lengths, Point pixels,
                         const Markup& inside) {
    Figure figure(fmt::format("A rectangle with sides {} and {}", spokenText(length), spokenText(width)));
    const double longer = std::max(pixels.x, pixels.y), shorter = std::min(pixels.x, pixels.y);
    // Equal lengths fail both comparisons, so both sides take the shorter: in 200 by 120 pixels,
    // lengths 3 and 8 give 120 by 200, and 5 and 5 give 120 by 120.
    const Point corner(lengths.x > lengths.y ? longer : shorter, lengths.y > lengths.x ? longer : shorter);
    figure.pixelsPerUnit(1).rectangle({0, 0}, corner, style::shaded).notDrawnAccurately();
    Label& top = figure.label({corner.x / 2, corner.y}, length, towards::top);
    top.measures = corner.x;
    top.standsFor = lengths.x;
    Label& side = figure.label({corner.x, corner.y / 2}, width, towards::right);
    side.measures = corner.y;
    side.standsFor = lengths.y;
    figure.label(corner / 2, inside);
    if (!inside.empty()) figure.describe(fmt::format("Inside it: {}", spokenText(inside)));
    return figure;
}

}  // namespace tickmark
