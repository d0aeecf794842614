// Zero, fractional and negative indices; converting standard form and calculating in it.
#include "units/common/algebra.h"
#include "units/common/number_work.h"

namespace tickmark {
namespace {

// Powers with special indices are asked first, then conversions, then a sum, a product and a
// quotient in standard form. In most tasks the answer is drawn or derived before the question is
// printed, so that roots and quotients come out exactly. Calls that name a box use 1 to 6 and 11
// to 17, and the standard form helper chooses from the same series.
constexpr BoxSeries boxes{"U2qu3ansbox"};

void askForPowers(Sheet& sheet, Draw& draw) {
    const int squared = draw.integer(2, 12);
    const int anyBase = draw.integer(5, 90);
    // Adding 1 rules out a root of 1, for which every power would be the same.
    const Number root = draw.integer(1, 4) + 1;
    const Number base = draw.integer(2, 12);
    const int negativeIndex = draw.integer(-3, -2);

    sheet.heading("Work out each value.");
    sheet.part(firstSkill, "${}^2 =$", squared).answer(boxes(1, squared * squared));
    sheet.part(firstSkill, "${}^0 =$", anyBase).answer(boxes(2, 1));
    // The cube is printed and its root is the key, so the answer is whole: 64 gives 4 here and 16
    // for the index 2/3.
    sheet.part(firstSkill, "${}^(frac(1, 3)) =$", root.power(3)).answer(boxes(3, root));
    sheet.part(firstSkill, "${}^(frac(2, 3)) =$", root.power(3)).answer(boxes(4, root.power(2)));
    sheet.heading("Write as a fraction in simplest form.");
    // The minus sign is taken off the index for the bottom of the fraction: 5^(−2) is 1/25.
    sheet.part(firstSkill, "${}^({}) =$", base, negativeIndex)
        .answer("$frac({}, {})$", boxes(5, 1).wide(4), boxes(6, base.power(-negativeIndex)).wide(4));
}

// The numbers are small enough that no result needs its point moving.
void askForCalculations(Sheet& sheet, Draw& draw) {
    // Dividing by 10 gives one decimal place, and starting at 11 keeps the number above 1.
    const auto tenths = [&draw](int highest) { return Number(draw.integer(11, highest), 10); };
    sheet.heading("Give each answer in standard form. Do not round.");

    const Number larger = tenths(39);
    const Number smaller = tenths(39);
    const int index = draw.integer(4, 8);
    // The second index is one lower, so its number is divided by 10 before adding: 2.5 * 10^5 +
    // 1.3 * 10^4 is 2.63 * 10^5. The sum is at most 3.9 + 0.39 = 4.29.
    answerInStandardForm(
        sheet.part(thirdSkill, "$({:.1f} * 10^{}) + ({:.1f} * 10^{}) =$", larger, index, smaller, index - 1),
        boxes(12, larger + smaller / 10), boxes(13, index));

    // A limit of 3.1 keeps the product below 10, as 3.1 * 3.1 is 9.61.
    const Number left = tenths(31);
    const Number right = tenths(31);
    const auto [leftIndex, rightIndex] = draw.pairThat(-3, 3, areNonZero);
    answerInStandardForm(sheet.part(thirdSkill, "$({:.1f} * 10^({})) * ({:.1f} * 10^({})) =$", left,
                                    leftIndex, right, rightIndex),
                         boxes(14, left * right), boxes(15, leftIndex + rightIndex));

    // The quotient is drawn first and multiplied back, so the division ends. The printed number is
    // at most 3.1 * 3 = 9.3, still in standard form.
    const Number quotient = tenths(31);
    const int divisor = draw.integer(2, 3);
    const auto [topIndex, bottomIndex] = draw.pairThat(-3, 3, areNonZero);
    // Taking away a negative index raises the result: −2 over −3 gives 1.
    answerInStandardForm(sheet.part(thirdSkill, "$({:.1f} * 10^({})) ÷ ({} * 10^({})) =$", quotient * divisor,
                                    topIndex, divisor, bottomIndex),
                         boxes(16, quotient), boxes(17, topIndex - bottomIndex));
}

}  // namespace

void indicesAndStandardForm(Sheet& sheet, Draw& draw) {
    sheet.columns({1, 1.72});
    askForPowers(sheet, draw);

    sheet.nextColumn();
    sheet.heading("Write in standard form.");
    askForStandardForm(sheet, draw, secondSkill, boxes);
    sheet.heading("Write as an ordinary number.");
    askForOrdinaryNumber(sheet, draw, secondSkill, boxes.name(11));
    askForCalculations(sheet, draw);
}

}  // namespace tickmark
