// The table for a pie chart: an angle from a frequency, and a frequency from an angle.
#include "units/unit_questions.h"

namespace tickmark {

// Each row of the table hides one value that the rest determines. Counts of 15, 20 and 25 total
// 60, so the angles are 90°, 120° and 150°, and the last count comes back as 150 × 60 / 360 = 25.
void pieChartTable(Sheet& sheet, Draw& draw) {
    const std::array counts{draw.integer(15, 26), draw.integer(15, 26), draw.integer(15, 26)};
    const int total = counts[0] + counts[1] + counts[2];
    // Kept as an exact quotient, so that rounding to 2 places happens only where the angle is
    // shown or asked for.
    const auto angle = [&](int row) { return Number(360 * counts[row], total); };
    const auto degrees = [&](int row) { return angle(row).fixed(2) + "°"; };

    sheet.text(
        "Kivara stood outside of Burgavo and asked {} customers which fast-food chain they preferred. "
        "The table below shows her results, which are to be drawn as a pie chart.",
        total);
    sheet.table({{"Fast-food chain", "Frequency", "Angle"},
                 {"Burgavo", counts[0], degrees(0)},
                 {"Pizzandi", counts[1], "?"},
                 {"Noodlora", "?", degrees(2)}});
    sheet.part(firstSkill, "Work out the angle for Pizzandi from its frequency, to 2 decimal places.")
        .answer("{}°", box("pieinput1", angle(1)).places(2).wide(7));
    sheet.part(firstSkill, "Work out the frequency for Noodlora, as a whole number.")
        .answer(box("pieinput2", counts[2]).wide(7));
}

}  // namespace tickmark
