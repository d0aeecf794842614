// A cumulative frequency table; then its graph, for the interquartile range and a count.
#include "figures/charts.h"
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

constexpr int tallBuilding = 9000;

// The two ways of reading the graph, whose segments are straight.
Number heightAt(const GroupedData& heights, const Number& position) {
    int index = 0;
    while (heights.countBefore(index + 1) < position) ++index;
    return heights.bounds[index] +
           heights.width(index) * (position - heights.countBefore(index)) / heights.frequencies[index];
}

Number countUpTo(const GroupedData& heights, int height) {
    int index = 0;
    while (heights.bounds[index + 1] < height) ++index;
    return heights.countBefore(index) +
           heights.frequencies[index] * Number(height - heights.bounds[index], heights.width(index));
}

}  // namespace

void cumulativeFrequencyTable(Sheet& sheet, Draw& draw, Handover& handover) {
    GroupedData& heights = handover.table;
    heights.drawBounds(draw, 2, 4, 1000);
    heights.frequencies = {draw.integer(2, 5), draw.integer(3, 5), draw.integer(3, 4)};
    heights.frequencies[3] = 15 + 5 * draw.integer(0, 1) - heights.countBefore(3);

    const int total = heights.total();
    auto rows = heights.rows("Height ($P$ cm)");
    rows[0].insert(rows[0].end(), {"Upper class bound", "Cumulative frequency", ""});
    for (int index = 0; index < GroupedData::classCount; ++index) {
        const Box bound = box(numbered("fpinput", 2 * index + 1), heights.bounds[index + 1]).wide(6);
        const Box soFar = box(numbered("fpinput", 2 * index + 2), heights.countBefore(index + 1)).wide(3);
        Part& row = sheet.placedPart(firstSkill, {bound, soFar});
        rows[index + 1].insert(rows[index + 1].end(), {bound, soFar, row.tick()});
        if (index == 0) continue;
        // A running total also follows from the one above it as the student wrote it, so that one slip costs
        // only its own row. That one counts at least its own row's buildings, and leaves room for this row's
        // among all of them.
        const int frequency = heights.frequencies[index];
        const Quantity countAbove = Quantity::countBetween(heights.frequencies[index - 1], total - frequency);
        row.followingThrough([=, boxAbove = numbered("fpinput", 2 * index)](const Earlier& earlier) {
            return earlier.own(bound.name) == bound.value &&
                   earlier.own(soFar.name) == earlier.as(countAbove, boxAbove) + frequency;
        });
    }
    // The question before the table that holds its answers.
    sheet.task(
        "A cumulative frequency graph is to be drawn. Complete the last two columns, which give the points "
        "to plot.");
    sheet.text("The following grouped frequency table shows the heights of {} buildings:", total);
    sheet.table(rows);
}

void cumulativeFrequencyGraph(Sheet& sheet, Draw&, Handover& handover) {
    const GroupedData& heights = handover.table;
    const int total = heights.total();
    const Number quarter(total + 1, 4);
    const Number interquartileRange = heightAt(heights, 3 * quarter) - heightAt(heights, quarter);
    const Number taller = total - countUpTo(heights, tallBuilding);

    Graph graph = Graph::chart("A cumulative frequency graph of the heights of buildings",
                               {0, 20000, 2000, 1000, "Height (cm)"},
                               {0, 1.0 * total, total / 5.0, 1, "Cumulative frequency"}, {660, 276});
    std::vector<Point> points;
    for (int index = 0; index <= GroupedData::classCount; ++index)
        points.emplace_back(heights.bounds[index], heights.countBefore(index));
    joinPoints(graph, points);

    sheet.text("Here is the cumulative frequency graph of the heights of the {} buildings.", total);
    sheet.figure(graph);
    sheet.part(firstSkill, "Use the graph to estimate the interquartile range.")
        .answer("{} cm", box("cfinput9", interquartileRange).places(0))
        .rightWhen(isWithin("cfinput9", interquartileRange, 1000));
    sheet.part(firstSkill, "Estimate how many of the buildings are taller than {} cm.", tallBuilding)
        .number("cfinput10", taller.floor())
        .rightWhen(isWithin("cfinput10", taller, 1.5_n));
}

}  // namespace tickmark
