// Pick out factors and multiples, complete a factor tree, and find an HCF and an LCM.
#include <array>
#include <numeric>

#include "figures/factor_tree.h"
#include "sheet/rules.h"
#include "units/common/number_work.h"

namespace tickmark {
namespace {

using Primes = std::array<int, 4>;

// The second prime of each number is always 3, so that the two have a common factor.
enum class CommonThree { Drawn, Fixed };

Primes drawPrimes(Draw& draw, CommonThree three, std::initializer_list<int> lastPrimes) {
    // Both choices give 3, but Drawn calls on draw once more. Braces work from left to right, so
    // the order of the draws is fixed.
    return {draw.oneOf({2, 3}), three == CommonThree::Drawn ? draw.oneOf({3, 3}) : 3, draw.oneOf({2, 3}),
            draw.oneOf(lastPrimes)};
}

int productOf(const Primes& primes) {
    return primes[0] * primes[1] * primes[2] * primes[3];
}

// The subject and the numbers each serve as a divisor, so none may be 0. Each list holds at least
// one factor and one multiple of its subject, so neither question is left without a right option.
struct Candidates {
    int subject;
    std::array<int, 6> numbers;
};

constexpr std::array candidateLists{Candidates{8, {1, 2, 3, 4, 8, 16}}, Candidates{5, {1, 2, 5, 10, 25, 50}},
                                    Candidates{1, {1, 2, 3, 4, 5, 6}}, Candidates{30, {1, 2, 5, 10, 60, 90}}};

// The test takes the candidate first and the subject second. It is a plain function pointer, so a
// lambda passed here can't capture anything.
void askToSelect(Sheet& sheet, Draw& draw, std::string_view kind, bool (*fits)(int number, int subject)) {
    const auto& [subject, numbers] = draw.oneOf(candidateLists);
    std::vector<int> right;
    // Positions count from 1, as the options do: for the factors of 8 among 1, 2, 3, 4, 8 and 16,
    // the right ones are 1, 2, 4 and 5.
    for (int position = 1; position <= 6; ++position) {
        if (fits(numbers[position - 1], subject)) right.push_back(position);
    }
    sheet.part(firstSkill, "Which of the following are **{}s** of {}:", kind, subject)
        .selectAll(options(kind, {numbers.begin(), numbers.end()}), right);
}

void askForTree(Sheet& sheet, const Primes& primes, BoxSeries boxes) {
    const int top = productOf(primes);
    // Both divisions are exact, since the primes multiply to the top. Primes 2, 3, 3 and 7 give
    // 126, then 63, then 21.
    const int middle = top / primes[0];
    const int bottom = middle / primes[1];
    // Boxes 1 to 4 are the leaves, in the order of the primes, and boxes 5 and 6 are what is left
    // at each split.
    const auto prime = [&](int number, const char* where) {
        return boxes(number, primes[number - 1]).wide(2).describedAs(fmt::format("The {} prime", where));
    };
    const std::array leaves{prime(1, "first"), prime(2, "second"), prime(3, "third"), prime(4, "fourth")};
    const Box upper = boxes(5, middle).wide(3).describedAs("What is left after the first prime");
    const Box lower = boxes(6, bottom).wide(3).describedAs("What is left after the second prime");

    // Only these four primes multiply to the number, so any order of them is the whole test of the leaves.
    const Rule hasThePrimes = areInAnyOrder({leaves[0].name, leaves[1].name, leaves[2].name, leaves[3].name},
                                            {primes.begin(), primes.end()});
    sheet.task(
        "Complete the factor tree to write {} as a product of its prime factors. Each ringed box takes a "
        "prime.",
        top);
    Part& part = sheet.placedPart(secondSkill, {leaves[0], upper, leaves[1], lower, leaves[2], leaves[3]})
                     .rightWhen([=](const Answers& own) {
                         // The upper and lower boxes are judged against the student's own leaves,
                         // so another order of splitting is right too. For 126, the leaves 7, 3, 2
                         // and 3 need 18 and 6: 7 × 18 = 126 and 3 × 6 = 18. The last split needs
                         // no check, because the leaves multiply to 126 and so the last two must
                         // make 6.
                         return hasThePrimes(own) && own[boxes.name(1)] * own[boxes.name(5)] == top &&
                                own[boxes.name(2)] * own[boxes.name(6)] == own[boxes.name(5)];
                     })
                     .showing(fmt::format("${0} = {1} * {2}$\n${2} = {3} * {4}$\n${4} = {5} * {6}$", top,
                                          primes[0], middle, primes[1], bottom, primes[2], primes[3]));
    Figure tree = factorTree({top, upper, lower}, {leaves.begin(), leaves.end()}, 29);
    // The tick belongs to the part, so the part has to exist before the tree can be finished and
    // handed to the sheet.
    tree.label({150, -36}, part.tick(), towards::right);
    sheet.figure(std::move(tree));
}

// The tree uses boxes 1 to 6, the HCF box 7 and the LCM box 8, so a new box in the tree would
// clash with those after it.
void factorsAndMultiples(Sheet& sheet, Draw& draw, BoxSeries boxes, CommonThree three) {
    const Primes primes = drawPrimes(draw, three, {7, 11});
    const int number = productOf(primes);
    // The last prime comes from 3 and 5 here but from 7 and 11 above, so the two numbers are never
    // equal. Their HCF is at least 3. For example, 126 and 90 have HCF 18 and LCM 630.
    const int other = productOf(drawPrimes(draw, three, {3, 5}));

    sheet.hint("In (a) and (b), select all the numbers that fit.");
    askToSelect(sheet, draw, "factor", [](int candidate, int subject) { return subject % candidate == 0; });
    askToSelect(sheet, draw, "multiple", [](int candidate, int subject) { return candidate % subject == 0; });

    sheet.columns({5, 3});
    askForTree(sheet, primes, boxes);

    sheet.nextColumn();
    sheet.part(thirdSkill, "Find the highest common factor (HCF) of {} and {}.", other, number)
        .answer("HCF = {}", boxes(7, std::gcd(number, other)))
        .below();
    sheet.part(thirdSkill, "Find the lowest common multiple (LCM) of {} and {}.", other, number)
        .answer("LCM = {}", boxes(8, std::lcm(number, other)))
        .below();
}

}  // namespace

void higherFactorsAndMultiples(Sheet& sheet, Draw& draw) {
    factorsAndMultiples(sheet, draw, {"U2qu2ansbox"}, CommonThree::Drawn);
}

void foundationFactorsAndMultiples(Sheet& sheet, Draw& draw) {
    factorsAndMultiples(sheet, draw, {"U2fqu3ansbox"}, CommonThree::Fixed);
}

}  // namespace tickmark
