// Powers, the three index laws, and converting to and from standard form.
#include <array>

#include "units/common/number_work.h"

namespace tickmark {
namespace {

// Four powers come first, then three expressions to write as a single power, then conversions to
// and from standard form. The box numbers do not follow that order: the powers take 1 to 4 and the
// index laws 13 to 18, with the conversions in between.
constexpr BoxSeries boxes{"U2fqu4ansbox"};

void askForPowers(Sheet& sheet, Draw& draw) {
    // A base's position is also its index, so the ranges go with the positions: the first is
    // raised to 0 and gives 1, the second may be large because its index is 1, and the last stays
    // at 5 or less because it is cubed.
    const std::array bases{draw.integer(2, 12), draw.integer(5, 90), draw.integer(2, 12), draw.integer(2, 5)};
    sheet.heading("Work out each value.");
    for (int index = 0; index < 4; ++index) {
        sheet.part(firstSkill, "${}^{} =$", bases[index], index)
            .answer(boxes(index + 1, Number(bases[index]).power(index)));
    }
}

struct TwoPowers {
    int base;
    int first;
    int second;
};

void askForSinglePowers(Sheet& sheet, Draw& draw) {
    // The first index may be negative, so the answer may be negative or zero: −8 and 2 give −6.
    const TwoPowers product{draw.integer(2, 5), draw.nonZero(-8, 8), draw.integer(2, 8)};
    const TwoPowers quotient{draw.integer(2, 5), draw.nonZero(-8, 8), draw.integer(2, 8)};
    const TwoPowers nested{draw.integer(2, 5), draw.integer(2, 8), draw.integer(2, 8)};
    // The form numbers its arguments because a product or quotient prints the base twice.
    const auto ask = [&sheet](int firstBox, Sheet::Format<int, int, int> form, const TwoPowers& powers,
                              int index) {
        sheet.part(secondSkill, form, powers.base, powers.first, powers.second)
            .answer("${}^{}$", boxes(firstBox, powers.base).wide(2), boxes(firstBox + 1, index).wide(3));
    };

    sheet.heading("Write as a single power, keeping the same base.");
    ask(13, "${0}^({1}) * {0}^{2} =$", product, product.first + product.second);
    // With indices −5 and 3 the key is −8.
    ask(15, "${0}^({1}) ÷ {0}^{2} =$", quotient, quotient.first - quotient.second);
    ask(17, "$({0}^{1})^{2} =$", nested, nested.first * nested.second);
}

}  // namespace

void powersAndIndexLaws(Sheet& sheet, Draw& draw) {
    sheet.columns();
    askForPowers(sheet, draw);
    sheet.nextColumn();
    askForSinglePowers(sheet, draw);

    sheet.columns();
    sheet.heading("Write in standard form.");
    // This is handed the whole series, not one name, so it numbers its own boxes. They must stay
    // clear of those named here.
    askForStandardForm(sheet, draw, thirdSkill, boxes);
    sheet.nextColumn();
    sheet.heading("Write as an ordinary number.");
    askForOrdinaryNumber(sheet, draw, thirdSkill, boxes.name(11));
    askForOrdinaryNumber(sheet, draw, thirdSkill, boxes.name(12));
}

}  // namespace tickmark
