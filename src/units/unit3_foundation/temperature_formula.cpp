// Use F = 1.8C + 32 in both directions, then tell the kinds of algebraic statement apart.
#include "units/common/algebra.h"

namespace tickmark {
namespace {

// Works in exact decimals, and a whole number of degrees gives at most one decimal place: 7 gives
// 44.6. One place is therefore enough wherever the result is shown.
Number fahrenheit(int celsius) {
    return 1.8_n * celsius + 32;
}

}  // namespace

void temperatureFormula(Sheet& sheet, Draw& draw) {
    const int mild = draw.integer(5, 20);
    const int freezing = draw.integer(-20, -5);
    const int sought = draw.integer(5, 15);

    sheet.text(
        "This formula changes a temperature of $C$ degrees Celsius (°C) into $F$ degrees Fahrenheit (°F).");
    sheet.hint("Give exact answers: do not round them.");
    sheet.display("$F = 1.8C + 32$");
    // The first entry spells out std::pair because the list takes its type from it; the second is
    // then converted. The number completes the box name.
    for (const auto& [number, celsius] : {std::pair(1, mild), {2, freezing}}) {
        sheet
            .part(firstSkill, "Find the temperature in Fahrenheit when the Celsius temperature is {}.",
                  celsius)
            .answer("{} °F",
                    box(numbered("U3fqu15ansbox", number), fahrenheit(celsius)).placesWhereNeeded(1));
    }
    // Starts from the whole Celsius answer and shows its Fahrenheit value, so undoing the formula
    // comes out exactly: 12 is shown as 53.6.
    sheet
        .part(firstSkill, "Find the temperature in Celsius when the Fahrenheit temperature is {:.1f}.",
              fahrenheit(sought))
        .answer("{} °C", box("U3fqu15ansbox3", sought));
    askKindOfStatement(sheet, draw, secondSkill);
}

}  // namespace tickmark
