// A bar chart: its total, and the fraction outside its third bar.
#include <algorithm>

#include "figures/charts.h"
#include "units/unit_questions.h"

namespace tickmark {

// The top of the chart's scale.
constexpr int tallest = 10;

void readingABarChart(Sheet& sheet, Draw& draw) {
    const std::vector counts{draw.integer(1, tallest), draw.integer(1, tallest), draw.integer(1, tallest),
                             draw.integer(1, tallest)};
    const int bus = counts[2];
    const int total = counts[0] + counts[1] + bus + counts[3];

    sheet.text("The bar chart shows how a group of students travel to school.");
    sheet.columns({4, 3});
    sheet.figure(barChart({"Walk", "Cycle", "Bus", "Car"}, counts, "Way of travelling",
                          {0, tallest, 1, 1, "Number of students"}, {420, 370}));
    sheet.nextColumn();
    sheet.part(firstSkill, "How many students are in the group altogether?")
        .number("freqinput7", total)
        .below();
    // The students who do not ride the bus count every other bar, so they are no fewer than the tallest of
    // them, nor than one for each, since every bar stands above nothing, and no more than every other bar at
    // the top of the scale. A total of the bus alone would leave nobody who does not ride it.
    const int otherBars = static_cast<int>(counts.size()) - 1;
    const int tallestOther = std::max({counts[0], counts[1], counts[3]});
    const Quantity everyone =
        Quantity::countBetween(bus + std::max(otherBars, tallestOther), bus + tallest * otherBars);
    sheet.part(secondSkill, "What fraction of the students do **not** travel by bus?")
        .fractionOfCounts("freqinput8", "freqinput9", {total - bus, total})
        .followingThroughFraction([bus, everyone](const Earlier& earlier) {
            const Number ownTotal = earlier.as(everyone, "freqinput7");
            return Fraction{ownTotal - bus, ownTotal};
        })
        .below();
}

}  // namespace tickmark
