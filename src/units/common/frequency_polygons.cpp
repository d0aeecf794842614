// The points of a frequency polygon; then that polygon beside another, and their estimated means.
#include "figures/charts.h"
#include "sheet/rules.h"
#include "units/common/data_handling.h"

namespace tickmark {
namespace {

// Both garages have this many cars, so their means differ only through how the cars are spread
// over the classes.
constexpr int carCount = 12;

// Draws three frequencies and gives the last class the rest: 4, 3 and 2 leave 3. The upper ends of
// the ranges must total less than the number of cars, or the last class could be empty or
// negative.
void drawFrequencies(GroupedData& cars, Draw& draw, const std::array<std::pair<int, int>, 3>& ranges) {
    for (int index = 0; index < 3; ++index)
        cars.frequencies[index] = draw.integer(ranges[index].first, ranges[index].second);
    // Reads the first three frequencies, so it must follow the loop.
    cars.frequencies[3] = carCount - cars.countBefore(3);
}

std::vector<Point> polygonOf(const GroupedData& cars) {
    std::vector<Point> points;
    for (int index = 0; index < GroupedData::classCount; ++index)
        points.emplace_back(cars.midpoint(index), cars.frequencies[index]);
    return points;
}

}  // namespace

// Fills the table in the handover, which the second question reads, so this one has to run first
// with the same handover.
void frequencyPolygonPoints(Sheet& sheet, Draw& draw, Handover& handover) {
    GroupedData& cars = handover.table;
    // The lowest bound and each width are 2000 to 4000, so the top bound is at most 20000 and
    // every midpoint is a whole multiple of 500.
    cars.drawBounds(draw, 2, 4, 1000);
    drawFrequencies(cars, draw, {{{4, 5}, {3, 4}, {1, 2}}});

    sheet.text("The table shows the prices, £$P$, of the {} cars for sale at Ace Autos.", carCount);
    sheet.text(
        "A frequency polygon is to be drawn. Write the four points to plot, in order, as (midpoint, "
        "frequency).");
    sheet.columns({2, 3});
    sheet.table(cars.rows("Price (£$P$)"));

    sheet.nextColumn();
    const std::array ordinals{"First", "Second", "Third", "Fourth"};
    for (int index = 0; index < GroupedData::classCount; ++index) {
        // Each point takes two boxes, midpoint then frequency: the third point has fpinput5 and
        // fpinput6.
        sheet.part(firstSkill, "{} point", ordinals[index])
            .answer("$({}, {})$", box(numbered("fpinput", 2 * index + 1), cars.midpoint(index)).wide(6),
                    box(numbered("fpinput", 2 * index + 2), cars.frequencies[index])
                        .wide(3)
                        .allowing(allowedInCounts(sheet)));
    }
}

void twoFrequencyPolygons(Sheet& sheet, Draw& draw, Handover& handover) {
    const GroupedData& first = handover.table;
    // These ranges put more cars in the dear classes, so the second mean is always the higher.
    GroupedData second = first;
    // Replaces all four frequencies in the copy and keeps the bounds, so the polygons share their
    // midpoints. In the closest case, 4, 3, 1, 4 against 2, 3, 5, 2, the second sum leads by the
    // first width plus twice the second less the last, which is at least 2000.
    drawFrequencies(second, draw, {{{2, 2}, {2, 3}, {3, 5}}});

    // The axes are fixed to fit the draws: bounds reach 20000 at most and no frequency is above 5.
    // Wider ranges would need longer axes.
    Graph graph = Graph::chart("Two frequency polygons of the prices of cars",
                               {0, 20000, 4000, 1000, "Price (£$P$)"}, {0, 5, 1, 1, "Frequency"}, {400, 290});
    joinPoints(graph, polygonOf(first), Series::First);
    joinPoints(graph, polygonOf(second), Series::Second);
    addLegend(graph, {3000, 5.55}, Series::First, "Ace Autos");
    addLegend(graph, {11500, 5.55}, Series::Second, "Best Motors");

    sheet.text(
        "The frequency polygons show the prices of the {} cars at Ace Autos and the {} cars at Best Motors.",
        carCount, carCount);
    sheet.key("Classes",
              {first.classLabel(0), first.classLabel(1), first.classLabel(2), first.classLabel(3)});
    sheet.columns({4, 3});
    sheet.figure(graph);

    sheet.nextColumn();
    sheet.part(firstSkill, "Estimate the mean price at Ace Autos, to 2 decimal places.")
        .answer("£{}", box("fbinput1", first.estimatedMean()).places(2).wide(9))
        .below();
    sheet.part(firstSkill, "Estimate the mean price at Best Motors, to 2 decimal places.")
        .answer("£{}", box("fbinput2", second.estimatedMean()).places(2).wide(9))
        .below();
    // The choice follows from the student's own means too, where each could be a mean of prices in the
    // classes and they differ, so that a slipped mean costs only its own mark.
    const Quantity mean = Quantity::meanWithin(first.bounds.front(), first.bounds.back());
    // The key is always the second option, which relies on the ranges drawn above.
    sheet.part(secondSkill, "Which garage has the higher estimated mean?")
        .choose(options("fpring", {"Ace Autos", "Best Motors"}), 2)
        .followingThrough([mean](const Earlier& earlier) {
            const Number ace = earlier.as(mean, "fbinput1");
            const Number best = earlier.as(mean, "fbinput2");
            if (!ace.exists() || !best.exists() || ace == best) return false;
            // Own means of 9000 and 8500 make the first option right; exactly that one must be
            // chosen.
            const bool aceIsHigher = ace > best;
            return earlier.chose("fpring1") == aceIsHigher && earlier.chose("fpring2") == !aceIsHigher;
        })
        .revealing(Part::Reveal::Never)
        .below();
}

}  // namespace tickmark
