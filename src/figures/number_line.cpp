/*
 * Draws the scale first, then the range raised above it, then the circles at its bounds. A missing
 * bound becomes an arrow both in the picture and in the description, so the two must change
 * together.
 */
#include "figures/number_line.h"

namespace tickmark {
namespace {

constexpr double pixelsPerStep = 38;
constexpr double rangeHeight = 0.6;

std::string inWords(const std::optional<Bound>& bound, std::string_view side) {
    if (!bound) return fmt::format("an arrow pointing {}", side);
    return fmt::format("{} circle at {}", bound->included ? "a filled" : "an open", spokenText(bound->at));
}

}  // namespace

// Bounds are not clamped, so they must lie from first to last to stay over the scale.
Figure rangeOnNumberLine(int first, int last, std::optional<Bound> lower, std::optional<Bound> upper) {
    Figure figure(
        fmt::format("A number line from {} to {}, marked at each whole number, with {} joined to {}",
                    spokenText(first), spokenText(last), inWords(lower, "left"), inWords(upper, "right")));
    // The overhang gives a range without a bound room to run on: with first at -3 and no lower
    // bound, it starts at -3.4.
    const double left = first - 0.4;
    const double right = last + 0.4;
    figure.pixelsPerUnit(pixelsPerStep).line({left, 0}, {right, 0});
    for (int number = first; number <= last; ++number) {
        figure.mark({number, 0}, {{0, -5}, {0, 5}}, {.width = 1.3});
        Label& scale = figure.label({number, 0}, number, towards::bottom);
        scale.gap = 10;
        scale.onScale = true;
    }

    figure.line({lower ? lower->at : left, rangeHeight}, {upper ? upper->at : right, rangeHeight},
                {.line = Ink::Accent, .width = 2.4, .arrowAtStart = !lower, .arrowAtEnd = !upper});
    // Drawn after the range, so that an open circle's opaque paper fill hides the end of the line
    // beneath it.
    for (const auto& bound : {lower, upper}) {
        if (!bound) continue;
        const Ink inside = bound->included ? Ink::Accent : Ink::Paper;
        figure.dot({bound->at, rangeHeight}, 6.5,
                   {.line = Ink::Accent, .fill = inside, .fillOpacity = 1, .width = 2.2});
    }
    return figure;
}

}  // namespace tickmark
