// Compare fractions, convert mixed numbers, and add, subtract, multiply and divide.
#include "units/common/number_work.h"

namespace tickmark {
namespace {

// The fraction part need not be in its lowest terms. The value is the same either way, but the
// part is shown as it was drawn.
struct MixedNumber {
    Number value() const { return whole + part.value(); }

    int whole;
    Fraction part;
};

// The lowest denominator must be at least 2, so that a numerator from 1 to one less than it
// exists. The result is between 0 and 1 and may not be in lowest terms, such as 2/4.
Fraction properFraction(Draw& draw, int lowestBottom, int highestBottom) {
    const int bottom = draw.integer(lowestBottom, highestBottom);
    return {draw.integer(1, bottom - 1), bottom};
}

// Fills three boxes from firstBox on: whole, top and bottom. A key of 17/6 splits into 2 and 5/6.
// Callers pass keys that are not whole, so the fraction is never zero, and below 10, so the whole
// part fits a box one wide.
void answerAsMixedNumber(Part& part, BoxSeries boxes, int firstBox, const Number& key) {
    const Fraction rest = Fraction::lowest(key - key.floor());
    part.answer("${} frac({}, {})$", boxes(firstBox, key.floor()).wide(1), boxes(firstBox + 1, rest.top),
                boxes(firstBox + 2, rest.bottom));
}

void askWhichIsLarger(Sheet& sheet, Draw& draw) {
    Fraction first, second;
    // Draws again on equal values, such as 2/4 and 4/8, which would have no right choice, and on
    // equal denominators, which here can only be two sevenths.
    do {
        first = {draw.integer(1, 3), draw.integer(4, 7)};
        second = {draw.integer(1, 6), draw.integer(7, 10)};
    } while (first.value() == second.value() || first.bottom == second.bottom);
    sheet.part(firstSkill, "Which fraction is larger?")
        .choose(options("FDP", {fmt::format("${}$", first), fmt::format("${}$", second)}),
                first.value() > second.value() ? 1 : 2);
}

void askForConversions(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    const MixedNumber asked{draw.integer(2, 5), {draw.integer(1, 3), draw.integer(4, 8)}};
    // Keeps the denominator drawn, so 3 and 2/8 is asked as 26/8.
    const Fraction improper{asked.value() * asked.part.bottom, asked.part.bottom};
    Part& toMixed = sheet.part(secondSkill, "Write ${}$ as a mixed number.", improper);
    answerAsMixedNumber(toMixed, boxes, 1, asked.value());
    // The main key is in lowest terms, 3 and 1/4 for 26/8; this also takes 3 and 2/8.
    toMixed.alsoRightWhen([=](const Answers& own) {
        return own[boxes.name(1)] == asked.whole && own[boxes.name(2)] == asked.part.top &&
               own[boxes.name(3)] == asked.part.bottom;
    });

    const MixedNumber given{draw.integer(1, 5), {1, draw.integer(3, 6)}};
    sheet.part(secondSkill, "Write ${} {}$ as an improper fraction.", given.whole, given.part)
        .fractionInLowestTerms(boxes.name(4), boxes.name(5), given.value());
}

void askFourOperations(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    // Uses firstBox and the box after it. The sign is only shown, so the key passed in must come
    // from the same operation.
    const auto ask = [&](int skill, int firstBox, const Fraction& left, std::string_view sign,
                         const Fraction& right, const Number& key) {
        sheet.part(skill, "${} {} {} =$", left, sign, right)
            .fractionInLowestTerms(boxes.name(firstBox), boxes.name(firstBox + 1), key);
    };

    sheet.heading("Work out (d) to (h).");
    // Each numerator is below half the denominator, so the sum stays under 1: with half = 10, at
    // most 9/20 + 9/20.
    const int half = draw.integer(5, 9) + 5;
    const Fraction first{draw.integer(2, half - 1), 2 * half};
    const Fraction second{draw.integer(2, half - 1), 2 * half};
    ask(thirdSkill, 6, first, "+", second, first.value() + second.value());

    sheet.nextColumn();
    const int scale = draw.integer(2, 3);
    const Fraction takenAway = properFraction(draw, 3, 8);
    // The denominator is a multiple of the other one, so only one fraction needs rewriting: with
    // 2/5 and scale 3, 14/15 - 6/15 = 8/15. The answer is always above 0, as the fraction taken
    // away is at least 1/5 or the like short of 1, and this one only a half or a third as much.
    const Fraction nearlyOne{takenAway.bottom * scale - 1, takenAway.bottom * scale};
    ask(fourthSkill, 8, nearlyOne, "-", takenAway, nearlyOne.value() - takenAway.value());

    const Fraction multiplied = properFraction(draw, 3, 12);
    const Fraction multiplier = properFraction(draw, 3, 12);
    ask(fifthSkill, 10, multiplied, "*", multiplier, multiplied.value() * multiplier.value());

    const Fraction dividend{draw.integer(1, 3), draw.integer(10, 20)};
    const Fraction divisor = properFraction(draw, 2, 4);
    ask(fifthSkill, 12, dividend, "÷", divisor, dividend.value() / divisor.value());
}

void askToAddMixedNumbers(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    MixedNumber first, second;
    // A whole sum, such as 1 and 1/3 plus 2 and 2/3, would leave nothing for the fraction boxes,
    // so it is drawn again.
    do {
        first = {draw.integer(1, 4), properFraction(draw, 3, 12)};
        second = {draw.integer(1, 4), properFraction(draw, 3, 12)};
    } while ((first.value() + second.value()).isWhole());
    answerAsMixedNumber(
        sheet.part(sixthSkill, "${} {} + {} {} =$", first.whole, first.part, second.whole, second.part),
        boxes, 14, first.value() + second.value());
}

// The order of the calls sets the letters that the texts refer to, (a) to (h). The boxes run on
// through them: 1 to 5 for conversions, 6 to 13 for the four operations and 14 to 16 for the last
// sum.
void fractionArithmetic(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    // (b) also takes the remainder over the denominator given, as a division leaves it.
    sheet.text(
        "Give every fraction in its **lowest terms**. In (b), you may also keep the denominator given.");
    sheet.hint(
        "In (d) to (g), give a single fraction, improper if need be, and fill both boxes. In (h), give a "
        "mixed number.");
    sheet.columns({10, 7});
    askWhichIsLarger(sheet, draw);
    askForConversions(sheet, draw, boxes);
    askFourOperations(sheet, draw, boxes);
    askToAddMixedNumbers(sheet, draw, boxes);
}

}  // namespace

void higherFractionArithmetic(Sheet& sheet, Draw& draw) {
    fractionArithmetic(sheet, draw, {"U2qu5ansbox"});
}

void foundationFractionArithmetic(Sheet& sheet, Draw& draw) {
    fractionArithmetic(sheet, draw, {"U2fqu8ansbox"});
}

}  // namespace tickmark
