// Read a conversion graph in both directions.
#include <array>

#include "figures/graph.h"
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

struct Measure {
    std::string name;
    Axis scale;  // its gridlines are as far apart as a reading may be out
    int least;
    int most;
    Number inTheOther;  // one of this unit, in the other
};

// A measure's two units, metric first.
std::array<Measure, 2> unitsOf(bool mass) {
    // Both are exact by definition. The other way round no decimal is, and a rounded one would move the
    // edges of the band: 127 cm is 50 inches, not 49.99999995.
    if (mass) {
        const Number gramsInAnOunce = 28.349523125_n;
        return {Measure{"grams", {0, 240, 20, 10, "Grams"}, 50, 200, 1 / gramsInAnOunce},
                Measure{"ounces", {0, 9, 1, 0.5, "Ounces"}, 3, 8, gramsInAnOunce}};
    }
    const Number centimetresInAnInch = 2.54_n;
    return {Measure{"centimetres", {0, 220, 20, 10, "Centimetres"}, 50, 200, 1 / centimetresInAnInch},
            Measure{"inches", {0, 90, 10, 5, "Inches"}, 30, 80, centimetresInAnInch}};
}

void askToConvert(Sheet& sheet, std::string boxName, int amount, const Measure& from, const Measure& to) {
    const Number exact = amount * from.inTheOther;
    sheet.part(firstSkill, "Use the graph to convert\n**{} {}** to {}.", amount, from.name, to.name)
        .answer("{} {}", box(boxName, exact.rounded(1)), to.name)
        .rightWhen(isWithin(boxName, exact, Number::exactly(to.scale.gridEvery)))
        .below();
}

}  // namespace

void conversionGraph(Sheet& sheet, Draw& draw) {
    const auto [metric, imperial] = unitsOf(draw.integer(1, 2) == 1);
    const int metricAmount = draw.integer(metric.least, metric.most);
    const int imperialAmount = draw.integer(imperial.least, imperial.most);

    sheet.text("This graph converts {} to {}, and back again.", metric.name, imperial.name);
    sheet.hint(
        "Read it as closely as you can. An answer within one small square of the true value is right.");
    sheet.columns({5, 3});
    Graph graph = Graph::chart(fmt::format("A conversion graph of {} against {}", imperial.name, metric.name),
                               metric.scale, imperial.scale, {456, 360});
    // Where the line leaves the grid, as closely as a gridline shows it.
    const Number gridStep = Number::exactly(imperial.scale.gridEvery);
    const Number atTheEdge =
        (Number::exactly(metric.scale.to) * metric.inTheOther / gridStep).rounded(0) * gridStep;
    graph.lineThrough({0, 0}, {1, metric.inTheOther.toDouble()},
                      fmt::format("A straight line rises from (0, 0) to the right-hand edge, at about {} {}",
                                  atTheEdge.text(), imperial.name));
    sheet.figure(graph);
    sheet.nextColumn();
    askToConvert(sheet, "U3fqu16inputbox1", metricAmount, metric, imperial);
    askToConvert(sheet, "U3fqu16inputbox2", imperialAmount, imperial, metric);
}

}  // namespace tickmark
