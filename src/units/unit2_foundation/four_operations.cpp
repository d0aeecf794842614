// The four operations on whole numbers, decimals and negative numbers, and complements to 100.
#include "units/common/number_work.h"

namespace tickmark {
namespace {

// Three sets of four sums and two complements are drawn and put on the sheet, each with a key
// worked out from the drawn numbers. A kind of number is described by four ranges, so one function
// asks all three sets. Each set takes four boxes starting from its skill, while the complements
// name theirs outright.
constexpr BoxSeries boxes{"U2fqu1ansbox"};

// Numbers from low to high, counted in ones or, with one decimal place, in tenths.
struct Range {
    // The draw is in the smallest unit and is then divided, so {3, 30, 1} can give 27 tenths, 2.7.
    Number drawn(Draw& draw) const { return draw.integer(low, high) / (10_n).power(places); }

    int low;
    int high;
    int places = 0;
};

struct Kind {
    const char* heading;
    Range terms;
    Range factors;
    Range quotients;
    Range divisors;
};

void askFourSums(Sheet& sheet, Draw& draw, int skill, const Kind& kind) {
    const int places = kind.terms.places;
    // The number goes up before each use, so a skill of 1 fills boxes 5 to 8.
    int boxNumber = 4 * skill;
    // The numbers asked about keep their decimal places, but the answer is exact: 3, not 3.0.
    const auto ask = [&](const std::string& left, std::string_view sign, const Number& right,
                         const Number& key) {
        sheet.part(skill, "${} {} {} =$", left, sign, right.fixed(places))
            .answer(boxes(++boxNumber, key).wide(4));
    };
    using Pair = std::pair<Number, Number>;
    // Braces evaluate their contents from left to right, which fixes the order of the draws.
    // Function arguments would leave it open.
    const auto [first, second] = Pair{kind.terms.drawn(draw), kind.terms.drawn(draw)};
    const auto [start, takenAway] = Pair{kind.terms.drawn(draw), kind.terms.drawn(draw)};
    const auto [multiplied, multiplier] = Pair{kind.factors.drawn(draw), kind.factors.drawn(draw)};
    const auto [quotient, divisor] = Pair{kind.quotients.drawn(draw), kind.divisors.drawn(draw)};

    sheet.heading("{}", kind.heading);
    ask(first.fixed(places), "+", second, first + second);
    ask(start.fixed(places), "-", takenAway, start - takenAway);
    ask(multiplied.fixed(places), "*", multiplier, multiplied * multiplier);
    // The dividend is built from the answer, so the division is exact. Two numbers in tenths
    // multiply to hundredths, hence twice the places: 0.7 * 0.4 is shown as 0.28.
    ask((quotient * divisor).fixed(2 * places), "÷", divisor, quotient);
}

void askForComplement(Sheet& sheet, int boxNumber, int number) {
    sheet.part(fourthSkill, "What is the number complement of {} to 100?", number)
        .answer(boxes(boxNumber, 100 - number).wide(4))
        .below();
}

}  // namespace

void fourOperations(Sheet& sheet, Draw& draw) {
    sheet.columns();
    askFourSums(sheet, draw, firstSkill, {"Whole numbers", {3, 30}, {3, 30}, {12, 30}, {3, 12}});
    askFourSums(sheet, draw, secondSkill, {"Decimals", {3, 30, 1}, {3, 12, 1}, {3, 30, 1}, {3, 12, 1}});
    sheet.nextColumn();
    // All four ranges lie below zero, so no divisor is 0, and each division has a positive
    // dividend: 30 ÷ −6 for −5.
    askFourSums(sheet, draw, thirdSkill, {"Negative numbers", {-29, -4}, {-11, -4}, {-11, -4}, {-11, -4}});
    sheet.heading("Complements");
    askForComplement(sheet, 13, draw.integer(10, 60));
    // From a negative number the complement is over 100: −20 needs 120.
    askForComplement(sheet, 14, draw.integer(-59, -11));
}

}  // namespace tickmark
