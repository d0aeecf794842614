// A bar chart: its total, and the fraction outside its third bar.
#include "figures/charts.h"
#include "units/unit_questions.h"

namespace tickmark {

void readingABarChart(Sheet& sheet, Draw& draw) {
    const std::vector counts{draw.integer(1, 10), draw.integer(1, 10), draw.integer(1, 10),
                             draw.integer(1, 10)};
    const int bus = counts[2];
    const int total = counts[0] + counts[1] + bus + counts[3];

    sheet.text("The bar chart shows how a group of students travel to school.");
    sheet.columns({4, 3});
    sheet.figure(barChart({"Walk", "Cycle", "Bus", "Car"}, counts, "Way of travelling",
                          {0, 10, 1, 1, "Number of students"}, {420, 370}));
    sheet.nextColumn();
    sheet.part(firstSkill, "How many students are in the group altogether?")
        .number("freqinput7", total)
        .below();
    sheet.part(secondSkill, "What fraction of the students do **not** travel by bus?")
        .fraction("freqinput8", "freqinput9", {total - bus, total})
        .followingThrough([bus](const Answers& own) {
            return Fraction{own["freqinput7"] - bus, own["freqinput7"]};
        })
        .below();
}

}  // namespace tickmark
