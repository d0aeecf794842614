// The five values of a box plot from seven numbers; then the two ranges from a drawn plot.
#include "figures/charts.h"
#include "units/common/wording.h"
#include "units/unit_questions.h"

namespace tickmark {

// The first half reads its answers off seven numbers that are drawn in ascending order, and the
// second reads two ranges off a separate plot. With seven values the quartiles and median are the
// 2nd, 4th and 6th, at indices 1, 3 and 5, so no averaging is needed.
void boxPlots(Sheet& sheet, Draw& draw) {
    const std::array ordered{draw.integer(1, 5),  draw.integer(5, 6),   draw.integer(7, 8),
                             draw.integer(9, 13), draw.integer(14, 18), draw.integer(19, 22),
                             draw.integer(23, 25)};
    const int step = draw.integer(2, 9);
    // Every value is a multiple of the step, and each gap is one or two steps, so no two values
    // coincide. The greatest possible is 1 + 4 × 2 = 9 steps, which is where the axis ends. With a
    // step of 5, the values 5, 10, 20, 25 and 35 give a range of 30 and an interquartile range of
    // 15.
    std::array<int, 5> plotted{step * draw.integer(0, 1)};
    for (int index = 1; index < 5; ++index) plotted[index] = plotted[index - 1] + step * draw.integer(1, 2);

    sheet.columns({3, 4});
    sheet.text("A box plot is to be drawn for these seven numbers. Find the five values needed.");
    sheet.display(
        "{}", listOf({ordered[2], ordered[4], ordered[1], ordered[5], ordered[3], ordered[0], ordered[6]}));
    sheet.part(firstSkill, "Lowest value").number("boxinput1", ordered[0]);
    sheet.part(firstSkill, "Lower quartile").number("boxinput2", ordered[1]);
    sheet.part(firstSkill, "Median").number("boxinput3", ordered[3]);
    sheet.part(firstSkill, "Upper quartile").number("boxinput4", ordered[5]);
    sheet.part(firstSkill, "Highest value").number("boxinput5", ordered[6]);

    sheet.nextColumn();
    sheet.text("This box plot shows a **different** set of data.");
    sheet.figure(boxPlot(plotted, {0, 9.0 * step, 1.0 * step, 1.0 * step}, {414, 170}));
    sheet.part(secondSkill, "What is the range?").number("boxinput6", plotted[4] - plotted[0]);
    sheet.part(secondSkill, "What is the interquartile range?").number("boxinput7", plotted[3] - plotted[1]);
}

}  // namespace tickmark
