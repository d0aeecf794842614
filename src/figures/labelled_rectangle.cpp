#include "figures/labelled_rectangle.h"

namespace tickmark {

Figure labelledRectangle(const Markup& length, const Markup& width, Point pixels, const Markup& inside) {
    Figure figure(fmt::format("A rectangle with sides {} and {}", spokenText(length), spokenText(width)));
    figure.pixelsPerUnit(1).rectangle({0, 0}, pixels, style::shaded).notDrawnAccurately();
    figure.label({pixels.x / 2, pixels.y}, length, towards::top);
    figure.label({pixels.x, pixels.y / 2}, width, towards::right);
    figure.label(pixels / 2, inside);
    if (!inside.empty()) figure.describe(fmt::format("Inside it: {}", spokenText(inside)));
    return figure;
}

}  // namespace tickmark
