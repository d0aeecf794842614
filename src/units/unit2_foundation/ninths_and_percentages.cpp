// One recurring digit as a fraction, a fraction and a percentage of an amount, and percentage changes.
#include "units/common/number_work.h"

namespace tickmark {

// Five tasks are laid out in pairs of columns under three headings, a full-width break coming
// before each new heading. The two recurring decimals are drawn here, while the amounts and
// percentage changes come mostly from shared helpers that are given the box to fill. The fractions
// take boxes 1 to 4, and the rest run from 7 to 10.
void ninthsAndPercentages(Sheet& sheet, Draw& draw) {
    constexpr BoxSeries boxes{"U2fqu9ansbox"};
    const auto askAsFraction = [&](int firstBox, int digit) {
        sheet.part(firstSkill, "$0.dot({}) =$", digit)
            .fraction(boxes.name(firstBox), boxes.name(firstBox + 1), Fraction::lowest(Number(digit, 9)));
    };
    // Without multiples of 3, the digit over 9 is already in lowest terms, as in 4/9.
    const int digit = draw.integerThat(1, 8, [](int value) { return value % 3 != 0; });

    sheet.heading("Write each recurring decimal as a fraction.");
    sheet.columns();
    askAsFraction(1, digit);
    sheet.nextColumn();
    // These two do cancel, to 1/3 and 2/3.
    askAsFraction(3, draw.oneOf({3, 6}));

    sheet.fullWidth();
    sheet.heading("Find each part of an amount. Do not round.");
    sheet.columns();
    const auto [fraction, amount] = FractionOfAmount::drawn(draw);
    sheet.part(secondSkill, "Work out ${}$ of {}", fraction, amount)
        .answer(boxes(7, fraction.value() * amount));
    sheet.nextColumn();
    askForPercentageOfAmount(sheet, draw, boxes.name(8));

    sheet.fullWidth();
    sheet.heading("Find each new amount. Do not round.");
    sheet.columns();
    askForPercentageChange(sheet, draw, boxes.name(9), Change::Increase);
    sheet.nextColumn();
    askForPercentageChange(sheet, draw, boxes.name(10), Change::Decrease);
}

}  // namespace tickmark
