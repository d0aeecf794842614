// Substitute into four expressions, rearrange a formula, and find a line's gradient and intercept.
#include "sheet/rules.h"
#include "units/common/algebra.h"

namespace tickmark {
namespace {

// These boxes let letters in, but the page writes no unit beside them: -3x is not the gradient -3.
void askForNumber(Part& part, int number, int key) {
    part.number(numbered("U2fqu13ansbox", number), key);
}

void askToRearrange(Sheet& sheet, Draw& draw) {
    const int added = draw.integer(1, 9);
    const int coefficient = draw.integer(1, 9);
    const std::string inFull = fmt::format("{}y", coefficient);
    const std::string term = coefficient == 1 ? "y" : inFull;
    std::vector<std::string> forms;
    for (const std::string& spelling : {term, inFull}) {
        forms.push_back(fmt::format("{}-{}", spelling, added));
        forms.push_back(fmt::format("-{}+{}", added, spelling));
    }
    sheet
        .part(secondSkill, "Given that $x + {} = {}$, write down a formula for $x$ in terms of $y$:", added,
              term)
        .answer("$x = {}$", textBox("U2fqu13ansbox5", forms.front()))
        .rightWhen(isWrittenAs("U2fqu13ansbox5", forms));
}

}  // namespace

void formulaeAndStraightLines(Sheet& sheet, Draw& draw) {
    const auto [m, n] = draw.pairThat(-9, 9, areNonZero);
    sheet.text(
        "If $m = {}$ and $n = {}$, substitute $m$ and $n$ into the following expressions and evaluate them:",
        m, n);
    sheet.columns();
    askForNumber(sheet.part(firstSkill, "$m + 2$"), 1, m + 2);
    askForNumber(sheet.part(firstSkill, "$3n$"), 2, 3 * n);
    sheet.nextColumn();
    askForNumber(sheet.part(firstSkill, "$n^2$"), 3, n * n);
    askForNumber(sheet.part(firstSkill, "$4m - 3n$"), 4, 4 * m - 3 * n);

    sheet.fullWidth();
    askToRearrange(sheet, draw);

    const auto [fall, intercept] = draw.pairThat(-9, 9, areNonZero);
    sheet.text(
        "Given that the equation of a straight line is ${}x + 2y = {}$, what is the value of the gradient "
        "and of the $y$-intercept:",
        2 * fall, 2 * intercept);
    // One under the other, so that their boxes stand in the column of the others.
    askForNumber(sheet.part(secondSkill, "Gradient"), 6, -fall);
    askForNumber(sheet.part(secondSkill, "$y$-intercept (one number)"), 7, intercept);
}

}  // namespace tickmark
