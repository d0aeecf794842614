// Fractions and percentages of amounts, and percentage changes.
#include "units/common/number_work.h"

namespace tickmark {

// The amount is the denominator times a whole number, so the key comes out whole: 3/4 with a
// multiplier of 5 gives 20, and 3/4 of 20 is 15. The denominator is drawn first, because the
// numerator's range depends on it.
FractionOfAmount FractionOfAmount::drawn(Draw& draw) {
    const int bottom = draw.integer(4, 12);
    const int top = draw.integer(3, bottom - 1);
    return {{top, bottom}, bottom * draw.integer(top, 12)};
}

void askForPercentageOfAmount(Sheet& sheet, Draw& draw, std::string boxName) {
    const int percentage = 2 * draw.integer(10, 45);
    const int amount = 10 * draw.integer(4, 12);
    sheet.part(secondSkill, "Work out {}% of {}", percentage, amount)
        .number(std::move(boxName), Number(amount * percentage, 100));
}

void askForPercentageChange(Sheet& sheet, Draw& draw, std::string boxName, Change change) {
    const bool rises = change == Change::Increase;
    // Stops at 95, so a decrease leaves something over: 70 decreased by 45% is 70 × 55/100 = 38.5.
    const int percentage = 5 * draw.integer(5, 19);
    const int amount = 10 * draw.integer(4, 12);
    sheet.part(thirdSkill, "{} {} by {}%", rises ? "Increase" : "Decrease", amount, percentage)
        .number(std::move(boxName), amount * Number(rises ? 100 + percentage : 100 - percentage, 100));
}

}  // namespace tickmark
