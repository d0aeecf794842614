// Two balls taken from a bag without replacement: a conditional probability, and at least one red.
#include "figures/charts.h"
#include "units/unit_questions.h"

namespace tickmark {

// The first answer is conditional on a red ball having gone, and the second takes the complement
// of two blues from a full bag. With 10 balls, 6 of them blue, red again is 3/9 = 1/3, and at
// least one red is 1 - 30/90 = 2/3.
void withoutReplacement(Sheet& sheet, Draw& draw) {
    const int total = draw.integer(10, 20);
    // Between 2 and 9 blues among at least 10 balls leave one red or more, so two blues are
    // possible but never certain.
    const int blue = draw.integer(2, 9);
    const int red = total - blue;
    const Fraction redFirst{red, total};
    // A single red leaves none for the second draw, and that zero is written over the remaining
    // balls without reducing it.
    const Fraction redAgain = red == 1 ? Fraction{0, total - 1} : Fraction::lowest({red - 1, total - 1});
    const Number bothBlue(blue * (blue - 1), total * (total - 1));

    sheet.text(
        "Orvel has a bag of {} balls, each either red or blue. The probability of drawing a red ball is "
        "${}$. "
        "He takes a ball at random, notes its colour and does **not** put it back. Then he takes a second "
        "ball.",
        total, redFirst);
    sheet.hint("Give each answer as a fraction.");
    sheet.columns();
    sheet.figure(probabilityTree({"First ball", "Second ball"}, {"Red", "Blue"},
                                 {fmt::format("${}$", redFirst)}, {340, 290}));

    sheet.nextColumn();
    sheet.part(firstSkill, "The first ball is red. What is the probability that the second is red?")
        .fraction("prob4cinput3", "prob4cinput4", redAgain)
        .below();
    sheet
        .part(firstSkill,
              "Orvel starts again with the full bag, and takes two balls in the same way. What is the "
              "probability that at least one of the two is red?")
        .fraction("prob4cinput5", "prob4cinput6", Fraction::lowest(1 - bothBlue))
        .below();
}

}  // namespace tickmark
