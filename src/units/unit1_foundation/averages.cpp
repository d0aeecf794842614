// The mean, mode, median and range of eight numbers; then a missing number from a mean.
#include <numeric>

#include "units/common/wording.h"
#include "units/unit_questions.h"

namespace tickmark {

// The eight numbers come from rising ranges, so they are already sorted and the median and range
// are read off by position. The list is then shown in a fixed jumbled order that uses each index
// once.
void averages(Sheet& sheet, Draw& draw) {
    const int lowest = draw.integer(1, 5);
    // The mode goes in twice and the later ranges start at 9, so nothing can tie with it; a lowest
    // of 5 may join it as a third 5.
    const int mode = draw.integer(5, 8);
    const std::array ordered{lowest,
                             mode,
                             mode,
                             draw.integer(9, 13),
                             draw.integer(14, 18),
                             draw.integer(19, 22),
                             draw.integer(23, 25),
                             draw.integer(26, 35)};
    // Multiples of 3 keep the integer division below exact: 3, 6 and 12 total 21, so the mean is 7
    // and the third number is 21 - 3 - 6 = 12.
    const std::array three{3 * draw.integer(1, 4), 3 * draw.integer(1, 4), 3 * draw.integer(1, 4)};

    sheet.text("Here is a list of eight numbers.");
    sheet.hint("Do not round your answers.");
    sheet.display("{}", listOf({ordered[2], ordered[7], ordered[4], ordered[1], ordered[5], ordered[3],
                                ordered[0], ordered[6]}));
    sheet.columns();
    // Eighths need at most three decimal places, so the exact mean can be typed: a total of 102
    // gives 12.75.
    sheet.part(firstSkill, "Work out the mean.")
        .answer(box("mmmrinput1", Number(std::accumulate(ordered.begin(), ordered.end(), 0), 8)).wide(7));
    sheet.part(firstSkill, "Write down the mode.").answer(box("mmmrinput2", mode).wide(7));
    sheet.nextColumn();
    sheet.part(firstSkill, "Find the median.")
        .answer(box("mmmrinput3", Number(ordered[3] + ordered[4], 2)).wide(7));
    sheet.part(firstSkill, "Work out the range.").answer(box("mmmrinput4", ordered[7] - lowest).wide(7));

    sheet.fullWidth();
    sheet.text("Three other numbers have a mean of {}. Two of them are {} and {}.",
               (three[0] + three[1] + three[2]) / 3, three[0], three[1]);
    sheet.part(secondSkill, "What is the third number?").answer(box("mmmrinputfinal", three[2]).wide(7));
}

}  // namespace tickmark
