// Recurring decimals as fractions, an equivalent fraction, percentage changes and a reverse percentage.
#include "units/common/number_work.h"

namespace tickmark {
namespace {

constexpr BoxSeries boxes{"U2qu7ansbox"};

// The block of digits recurs after so many zeros: 12 after one zero is 0.0121212…, or 12/990.
void askAsFraction(Sheet& sheet, int firstBox, int block, int zeros) {
    const std::string digits = std::to_string(block);
    std::string decimal = "0." + std::string(zeros, '0');
    for (const char digit : digits) decimal += fmt::format("dot({})", digit);
    const Number bottom = Number::parse(std::string(digits.size(), '9') + std::string(zeros, '0'));
    sheet.part(firstSkill, "${} =$", decimal)
        .fraction(boxes.name(firstBox), boxes.name(firstBox + 1), Fraction::lowest(block / bottom));
}

// A block that ended in 0 would seem to stop short, and one of nines alone is no recurring decimal at all:
// 0.999… is 1, and 0.0999… is 1/10. Each is drawn again.
bool isAllNines(int block) {
    return block > 0 && (block % 10 == 9) && (block < 10 || isAllNines(block / 10));
}

int drawBlock(Draw& draw, int low, int high) {
    return draw.integerThat(low, high, [](int block) { return block % 10 != 0 && !isAllNines(block); });
}

}  // namespace

void recurringDecimalsAndPercentages(Sheet& sheet, Draw& draw) {
    sheet.columns();
    sheet.heading("Write each recurring decimal as a fraction.");
    askAsFraction(sheet, 1, drawBlock(draw, 1, 8), 0);
    askAsFraction(sheet, 3, drawBlock(draw, 11, 259), 0);
    askAsFraction(sheet, 5, drawBlock(draw, 1, 19), 1);

    const auto [fraction, bottom] = FractionOfAmount::drawn(draw);
    sheet.heading("Complete the equivalent fraction.");
    sheet.part(secondSkill, "${} =$", fraction)
        .answer("$frac({}, {})$", boxes(7, fraction.value() * bottom), bottom);

    sheet.nextColumn();
    sheet.heading("Give each answer exactly. Do not round.");
    askForPercentageOfAmount(sheet, draw, boxes.name(8));
    askForPercentageChange(sheet, draw, boxes.name(9), Change::Increase);
    askForPercentageChange(sheet, draw, boxes.name(10), Change::Decrease);

    const int decrease = 10 * draw.integer(2, 6);
    const int hundreds = draw.integer(2, 5);
    sheet
        .part(fourthSkill, "A number was decreased by {} % to {}.\nWhat was the original number?", decrease,
              (100 - decrease) * hundreds)
        .answer(boxes(11, 100 * hundreds))
        .below();
}

}  // namespace tickmark
