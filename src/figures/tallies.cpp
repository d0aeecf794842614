/*
 * Draws a count as tally strokes or as a row of discs, reserving room for most marks first and
 * then placing count of them from the left.
 */
#include "figures/tallies.h"

namespace tickmark {

Figure tally(int count, int most) {
    constexpr int spacing = 7;
    constexpr int gate = 38;
    constexpr int height = 22;
    Figure figure(fmt::format("A tally of {}", count));
    // Most is rounded up to whole gates: 7 gives 2 gates and a right edge of 2 * 38 - 12 = 64,
    // just past x = 63, where the second gate's slanting stroke ends.
    figure.pixelsPerUnit(1).include({-4, 0}).include({(most + 4) / 5 * gate - 12, height});
    for (int stroke = 0; stroke < count; ++stroke) {
        const int left = stroke / 5 * gate;
        if (stroke % 5 < 4) {
            figure.line({left + stroke % 5 * spacing, 0}, {left + stroke % 5 * spacing, height},
                        {.width = 2});
        } else {
            figure.line({left - 4, 4}, {left + 3 * spacing + 4, height - 4}, {.width = 2});
        }
    }
    return figure;
}

Figure pictogram(int count, int most) {
    constexpr int spacing = 19;
    constexpr int radius = 7;
    Figure figure(count == 1 ? std::string("1 symbol") : fmt::format("{} symbols", count));
    figure.pixelsPerUnit(1).include({-radius, -radius}).include({(most - 1) * spacing + radius, radius});
    for (int symbol = 0; symbol < count; ++symbol) {
        figure.dot({symbol * spacing, 0}, radius,
                   {.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.45});
    }
    return figure;
}

}  // namespace tickmark
