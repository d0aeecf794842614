// Converting to and from standard form.
#include "units/common/number_work.h"

namespace tickmark {

void answerInStandardForm(Part& part, const Box& number, const Box& index) {
    part.answer("${} * 10^{}$", number.wide(4).called("the number before times 10"), index);
}

void askForStandardForm(Sheet& sheet, Draw& draw, int skill, BoxSeries boxes) {
    // Fills two neighbouring boxes, the number in the first and the index in the next, so the
    // calls below start at 7 and 9.
    const auto ask = [&](int firstBox, const Number& number, int index) {
        answerInStandardForm(sheet.part(skill, "${} =$", number * (10_n).power(index)),
                             boxes(firstBox, number), boxes(firstBox + 1, index));
    };
    const Number large(draw.integer(11, 99), 10);
    // The index is 2 to 4, so 3.2 with index 3 is shown as 3200.
    ask(7, large, draw.integer(1, 3) + 1);
    const Number small(draw.integer(11, 99), 10);
    // The index is -1 to -3, so 3.2 with index -2 is shown as 0.032.
    ask(9, small, 1 - draw.integer(2, 4));
}

void askForOrdinaryNumber(Sheet& sheet, Draw& draw, int skill, std::string boxName) {
    const Number number(draw.integer(11, 99), 10);
    // An index of 0 would leave the number as it stands, with nothing to convert.
    const int index = draw.nonZero(-3, 3);
    sheet.part(skill, "${} * 10^({}) =$", number, index)
        .answer(box(std::move(boxName), number * (10_n).power(index)).wide(7));
}

}  // namespace tickmark
