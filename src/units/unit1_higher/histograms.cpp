// Frequency densities from a grouped table, and frequencies from a histogram.
#include "figures/charts.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// The classes start at 0, and their widths are in tens.
void setWidths(GroupedData& data, const std::array<int, GroupedData::classCount>& tens) {
    // Each bound builds on the one before, so the loop must run upwards; the first bound is left
    // as it was.
    for (int index = 0; index < GroupedData::classCount; ++index)
        data.bounds[index + 1] = data.bounds[index] + 10 * tens[index];
}

}  // namespace

// Sets the frequencies and widths first, since the table's rows, the densities and the total are
// all taken from them.
void frequencyDensities(Sheet& sheet, Draw& draw) {
    GroupedData scores;
    for (int& frequency : scores.frequencies) frequency = draw.integer(10, 30);
    // The widest draw is 10 + 40 + 30 + 20 = 100, so no class passes 100%.
    setWidths(scores, {draw.integer(1, 1), draw.integer(1, 4), draw.integer(1, 3), draw.integer(1, 2)});

    auto rows = scores.rows("Percentage ($P$)");
    rows[0].emplace_back("Frequency density");
    for (int index = 0; index < GroupedData::classCount; ++index) {
        // Density is frequency over class width: 27 students in a class 30 wide give 0.9.
        const Box density =
            box(numbered("histoinput", index + 1), Number(scores.frequencies[index], scores.width(index)))
                .places(1);
        // Row 0 holds the headings, so each class sits one row further down than its index.
        rows[index + 1].push_back(markedCell(sheet, firstSkill, density));
    }
    // The question before the table that holds its answers.
    sheet.task("Work out each frequency density to 1 decimal place.");
    sheet.text(
        "The following grouped frequency table shows the percentages scored by {} students in an English "
        "test. A histogram is to be drawn from this data:",
        scores.total());
    sheet.table(rows);
}

// Works from densities instead of frequencies: a count is a width times a density, and the
// frequencies in the grouped data are not set here.
void readingAHistogram(Sheet& sheet, Draw& draw) {
    constexpr int passMark = 40;
    const std::array densities{draw.integer(1, 10), draw.integer(1, 10), draw.integer(1, 4),
                               draw.integer(5, 7)};
    GroupedData scores;
    // The second class ends at 30 or 40 and the third at 50 or more, which keeps the pass mark
    // inside the third. With bounds 0, 10, 30, 60, 80 and last densities 3 and 6, those above 40
    // number 20 × 3 + 20 × 6 = 180.
    setWidths(scores, {draw.integer(1, 1), draw.integer(2, 3), draw.integer(2, 4), draw.integer(1, 2)});
    // The pass mark always lies in the third class or on its lower bound.
    const int passed = (scores.bounds[3] - passMark) * densities[2] + scores.width(3) * densities[3];

    sheet.text("The histogram shows the percentages, $P$, that the students of a school scored in a test.");
    sheet.figure(histogram({scores.bounds.begin(), scores.bounds.end()}, {densities.begin(), densities.end()},
                           {0, 100, 10, 10, "Percentage ($P$)"}, {0, 10}, {560, 260}));
    sheet.part(firstSkill, "How many students are in the class {}?", scores.classLabel(0))
        .answer(box("histointerpret2", scores.width(0) * densities[0]).measuredIn("students"));
    sheet.part(firstSkill, "Estimate how many students scored more than {}%.", passMark)
        .answer(box("histointerpret1", passed).measuredIn("students"));
}

}  // namespace tickmark
