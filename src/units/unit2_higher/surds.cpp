// Simplify surds, rationalise denominators, and add, subtract and divide surds.
#include "units/common/number_work.h"

namespace tickmark {
namespace {

constexpr BoxSeries boxes{"U2qu4ansbox"};

// Fills two boxes numbered in a row, firstBox for the multiple and firstBox + 1 for the number
// under the root. A caller must therefore leave the next number free, which is why the calls in
// surds go up in twos: 1 and 3, then 10 and 12.
void answerAsSurd(Part& part, int firstBox, int multiple, int prime) {
    part.answer("${} sqrt({})$", boxes(firstBox, multiple).wide(2), boxes(firstBox + 1, prime).wide(2));
}

// Works back from the answer: the number under the root is multiple squared times a prime, so
// multiple 4 and prime 3 ask for sqrt(48), which is 4 sqrt(3). The entries in primes must have no
// square factor, or the expected answer would not be in simplest form.
void askToSimplify(Sheet& sheet, Draw& draw, int firstBox, int multiple, std::initializer_list<int> primes) {
    const int prime = draw.oneOf(primes);
    answerAsSurd(sheet.part(firstSkill, "$sqrt({}) =$", multiple * multiple * prime), firstBox, multiple,
                 prime);
}

void askToRationalise(Sheet& sheet, Draw& draw) {
    const int alone = draw.oneOf({2, 3, 5, 7, 11});
    const int prime = draw.oneOf({5, 7, 11, 13});
    // At most 2 either way, so its square is at most 4. With 5 as the smallest prime, the
    // denominator prime - added * added stays at 1 or more.
    const int added = draw.nonZero(-2, 2);

    sheet.heading("Rationalise the denominator.");
    sheet.part(secondSkill, "$frac(1, sqrt({})) =$", alone)
        .answer("$frac(sqrt({}), {})$", boxes(5, alone).wide(2), boxes(6, alone).wide(2));
    // Top and bottom are multiplied by sqrt(prime) - added, which leaves prime - added * added
    // below. With prime 7 and added 2 the boxes hold 7, -2 and 3.
    sheet.part(secondSkill, "$frac(1, (sqrt({}) + {})) =$", prime, added)
        .answer("$frac(sqrt({}) + {}, {})$", boxes(7, prime).wide(2),
                boxes(8, -added).wide(2).called("the number added to the root, in the numerator"),
                boxes(9, prime - added * added).wide(2));
}

// The second root simplifies to a multiple of the first, which is then added (1) or subtracted (-1).
void askToCollect(Sheet& sheet, Draw& draw, int firstBox, int multiple, int sign) {
    const int prime = draw.oneOf({2, 3, 5});
    const int hidden = draw.integer(2, 3);
    // The second root is hidden * hidden * prime, so both terms share one root. With multiple 7,
    // hidden 3, prime 2 and sign -1, 7 sqrt(2) - sqrt(18) gives 4 sqrt(2).
    answerAsSurd(sheet.part(thirdSkill, "${} sqrt({}) {} sqrt({}) =$", multiple, prime, sign > 0 ? "+" : "-",
                            hidden * hidden * prime),
                 firstBox, multiple + sign * hidden, prime);
}

void askToDivide(Sheet& sheet, Draw& draw) {
    int quotient, prime;
    // Draws again until the two differ, so the answer is never just the number under the second
    // root. Quotient 5 and prime 2 give sqrt(50) ÷ sqrt(2) = 5.
    do {
        quotient = draw.oneOf({2, 3, 5});
        prime = draw.oneOf({2, 3, 5});
    } while (quotient == prime);
    sheet.part(thirdSkill, "$sqrt({}) ÷ sqrt({}) =$", quotient * quotient * prime, prime)
        .answer(boxes(14, quotient).wide(2));
}

}  // namespace

void surds(Sheet& sheet, Draw& draw) {
    sheet.text("Give every answer in its **simplest form**.");
    sheet.hint("Fill every box, even if its number is 1. A box may take a negative number.");
    sheet.columns({6, 5});
    sheet.heading("Simplify each surd.");
    askToSimplify(sheet, draw, 1, draw.integer(3, 8), {2, 3});
    askToSimplify(sheet, draw, 3, draw.integer(3, 5), {5, 7});
    askToRationalise(sheet, draw);

    sheet.nextColumn();
    sheet.heading("Work out and simplify.");
    askToCollect(sheet, draw, 10, draw.integer(1, 4), 1);
    // Starting at 6 keeps the difference positive, since at most 3 is taken away.
    askToCollect(sheet, draw, 12, draw.integer(6, 9), -1);
    askToDivide(sheet, draw);
}

}  // namespace tickmark
