// Simplify fractions, convert between fractions, decimals and percentages, and write a score as a percentage.
#include <algorithm>
#include <array>

#include "units/common/number_work.h"

namespace tickmark {
namespace {

// Three fractions to simplify, three conversions and one test score are asked in turn, filling
// boxes 1 to 6, 7 to 10 and 11. The fractions are redrawn until they look different from one
// another, the conversions come from a fixed table, and the score is drawn below its total. The
// keys are exact values, and only the score's answer is given a number of decimal places.
constexpr BoxSeries boxes{"U2fqu7ansbox"};

// No two of the fractions share a numerator or a denominator.
void askToSimplify(Sheet& sheet, Draw& draw) {
    sheet.heading("Write each fraction in its simplest form.");
    sheet.columns({1, 1, 1});
    std::vector<Fraction> asked;
    int firstBox = 1;
    for (const int highest : {7, 5, 7}) {
        Fraction next;
        // This holds next by reference, so it tests the latest draw each time round the loop. With
        // nothing asked yet it matches nothing, and the first fraction is accepted at once.
        const auto resembles = [&next](const Fraction& other) {
            return next.top == other.top || next.bottom == other.bottom;
        };
        do {
            const int factor = draw.integer(2, highest);
            const int lowestBottom = draw.integer(2, highest);
            const int top = factor * draw.integer(2, highest);
            // The bottom is a multiple of the top, so the simplest form has 1 on top: a factor of
            // 3, a lowest bottom of 4 and a further draw of 2 give 6/24, which is 1/4.
            next = {top, top * lowestBottom};
        } while (std::ranges::any_of(asked, resembles));
        // The first fraction is already in the first column, so only the later ones move on.
        if (!asked.empty()) sheet.nextColumn();
        asked.push_back(next);
        sheet.part(firstSkill, "${} =$", next)
            .fractionInLowestTerms(boxes.name(firstBox), boxes.name(firstBox + 1), next.value());
        firstBox += 2;
    }
}

// In thousandths.
struct Conversions {
    int toDecimal;
    int toFraction;
    int toPercentage;
};

// The three values in a row differ, so no answer gives away another. As an example, 125 is 0.125,
// 1/8 or 12.5 %.
constexpr std::array<Conversions, 6> conversions{
    {{500, 200, 600}, {250, 800, 500}, {125, 500, 200}, {200, 250, 125}, {600, 125, 800}, {800, 600, 250}}};

void askToConvert(Sheet& sheet, Draw& draw) {
    const Conversions& row = draw.oneOf(conversions);
    const Number toDecimal(row.toDecimal, 1000);
    const Number toFraction(row.toFraction, 1000);
    const Number toPercentage(row.toPercentage, 1000);

    sheet.part(secondSkill, "Write ${}$ as a decimal.", Fraction::lowest(toDecimal))
        .answer(boxes(7, toDecimal));
    sheet.part(secondSkill, "Write {} as a fraction in its simplest form.", toFraction)
        .fractionInLowestTerms(boxes.name(8), boxes.name(9), toFraction);
    sheet.part(secondSkill, "Write {} as a percentage.", toPercentage)
        .answer("{} %", boxes(10, 100 * toPercentage));
}

}  // namespace

void fractionsDecimalsAndPercentages(Sheet& sheet, Draw& draw) {
    askToSimplify(sheet, draw);

    sheet.fullWidth();
    askToConvert(sheet, draw);
    const int total = 10 * draw.integer(2, 6);
    // The total is at least 20, so this range is never empty, and a score below the total keeps
    // the answer under 100 %. A score of 17 out of 30 is 56.666… %, or 56.7 to one place.
    const int score = draw.integer(10, total - 1);
    sheet
        .part(thirdSkill,
              "You got {} out of {} in a recent science test.\nWrite this as a percentage, to 1 "
              "decimal\nplace where necessary.",
              score, total)
        .answer("{} %", boxes(11, Number(100 * score, total)).placesWhereNeeded(1));
}

}  // namespace tickmark
