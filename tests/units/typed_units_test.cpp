// Every kind of box that lets letters in: a number in it is right only alone, or with the unit that its page
// asks for. Another unit, or words after it, make it some other answer. And every box that lets in a full
// stop or a plus reads them as a student means them.
#include <gmock/gmock.h>

#include "sheet/attempt.h"
#include "units/worked_cases.h"

namespace tickmark {
namespace {

struct TypedCase {
    const char* question;
    std::vector<double> draws;
    std::vector<std::pair<std::string, std::string>> typed;
    bool ticked;  // the part that holds the first box
};

void PrintTo(const TypedCase& next, std::ostream* out) {
    *out << next.question << ": " << next.typed.front().second;
}

class TypedUnits : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedUnits, AreTheOnesThePageAsksFor) {
    const TypedCase& next = GetParam();
    Attempt attempt(drawn(next.question, next.draws));
    for (const auto& [box, text] : next.typed) ASSERT_TRUE(attempt.type(box, text)) << box;
    const Marking& marking = attempt.check();
    const auto& parts = attempt.sheet().parts();
    const auto part = std::ranges::find_if(parts, [&](const Part& candidate) {
        return std::ranges::find(candidate.boxes(), next.typed.front().first, &Box::name) !=
               candidate.boxes().end();
    });
    ASSERT_NE(part, parts.end());
    EXPECT_EQ(marking.verdicts.at(static_cast<std::size_t>(part - parts.begin())).right, next.ticked);
}

// The keys, worked from the draws: H3.2's first angle is 40°; H1.3's tails 0.7; H1.4's second red 6/11;
// H1.13's lowest value 2; H1.14's first density 20 ÷ 10 = 2.0; H1.15's first class 10 × 3 = 30 students;
// H1.17's upper bound of p = 5 is 5.5; F2.13's gradient of 6x + 2y = 8 is −3.
const std::vector<double> angles{1, 40, 70, 25}, coin{3}, bag{12, 5},
    plots{2, 5, 8, 9, 14, 20, 25, 7, 1, 2, 1, 2, 1}, densities{20, 14, 11, 19, 1, 4, 3, 2},
    histogram{3, 9, 2, 6, 1, 2, 2, 1}, bounds{5, 12}, line{5, 0, -2, -9, 7, 4, 3, 4};

INSTANTIATE_TEST_SUITE_P(EveryBoxThatTakesLetters, TypedUnits,
                         testing::Values(
                             // An angle, with the degree sign written after its box.
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40"}}, true},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40°"}}, true},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40 degrees"}}, true},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40 deg"}}, true},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40 cm"}}, false},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40%"}}, false},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "40° or more"}}, false},
                             TypedCase{"H3.2", angles, {{"U3qu2ansbox1", "about 40"}}, false},
                             // A probability, a fraction's top, a value of a box plot, a frequency density, a
                             // bound: plain numbers.
                             TypedCase{"H1.3", coin, {{"probtree1", "0.7"}}, true},
                             TypedCase{"H1.3", coin, {{"probtree1", "0.7 or more"}}, false},
                             TypedCase{"H1.3", coin, {{"probtree1", "0.7%"}}, false},
                             TypedCase{"H1.4", bag, {{"prob4cinput3", "6"}, {"prob4cinput4", "11"}}, true},
                             TypedCase{
                                 "H1.4", bag, {{"prob4cinput3", "6 balls"}, {"prob4cinput4", "11"}}, false},
                             TypedCase{"H1.13", plots, {{"boxinput1", "2"}}, true},
                             TypedCase{"H1.13", plots, {{"boxinput1", "2 cm"}}, false},
                             TypedCase{"H1.14", densities, {{"histoinput1", "2.0"}}, true},
                             TypedCase{"H1.14", densities, {{"histoinput1", "2.0 km"}}, false},
                             TypedCase{"H1.17", bounds, {{"boundinput1", "5.5"}}, true},
                             TypedCase{"H1.17", bounds, {{"boundinput1", "5.5 or less"}}, false},
                             // A count of students, which its question makes plain.
                             TypedCase{"H1.15", histogram, {{"histointerpret2", "30 students"}}, true},
                             TypedCase{"H1.15", histogram, {{"histointerpret2", "30 or more"}}, false},
                             TypedCase{"H1.15", histogram, {{"histointerpret2", "30%"}}, false},
                             // A box for algebra that asks for a number.
                             TypedCase{"F2.13", line, {{"U2fqu13ansbox6", "-3"}}, true},
                             TypedCase{"F2.13", line, {{"U2fqu13ansbox6", "-3x"}}, false}));

// A full stop after a decimal is a sentence's, as after a whole number, in every kind of box that takes one;
// and "+-" before a number, in a box that takes both signs, is its minus. The keys, worked from the draws:
// F2.1's 0.3 + 0.6 = 0.9, 0.4 − 2.9 = −2.5 and 1.1 × 0.7 = 0.77; F1.1's mean of 2, 6, 10, 15, 20, 24, 30 and
// 6 is 113 ÷ 8 = 14.125; F2.7's 1/5 = 0.2 and 0.125 = 12.5%; F3.6's scale factor 19.2 ÷ 6 = 3.2, and from a
// slipped 3.5, x = 22.4 ÷ 3.5 = 6.4 cm; H2.1's 2.3 × 0.57 = 1.311 and 0.034500000 to 2 s.f., 0.035;
// H1.17's 5.5 as above; F2.13's m + 2 and 3n where m = −2 and n = −9: 0 and −27.
const std::vector<double> operations{9, 8,  4, 30, 12,  11, 14,  7,  3,   6,  4,  29, 11,
                                     7, 30, 4, -5, -12, -6, -20, -4, -11, -7, -5, 38, -35},
    averages{2, 6, 10, 15, 20, 24, 30, 2, 3, 1},
    conversions{2, 3, 4, 4, 2, 2, 2, 5, 3, 2, 3, 5, 7, 2, 7, 4, 3, 10}, similar{6, 32, 7, 1},
    rounding{23, 57, 0, -1, -2, -1, 5, 3, 4, 6, 2, 0, -1, 4, 2, 0.123456497, 0.344999996};

INSTANTIATE_TEST_SUITE_P(
    EveryBoxThatTakesAFullStopOrAPlus, TypedUnits,
    testing::Values(TypedCase{"F2.1", operations, {{"U2fqu1ansbox5", "0.9."}}, true},
                    TypedCase{"F2.1", operations, {{"U2fqu1ansbox6", "-2.5."}}, true},
                    TypedCase{"F2.1", operations, {{"U2fqu1ansbox7", "0.77."}}, true},
                    TypedCase{"F2.1", operations, {{"U2fqu1ansbox7", "0.77.."}}, false},
                    TypedCase{"F2.1", operations, {{"U2fqu1ansbox7", "0.7.7"}}, false},
                    TypedCase{"F1.1", averages, {{"mmmrinput1", "14.125."}}, true},
                    TypedCase{"F2.7", conversions, {{"U2fqu7ansbox7", "0.2."}}, true},
                    TypedCase{"F2.7", conversions, {{"U2fqu7ansbox10", "12.5."}}, true},
                    TypedCase{"F3.6", similar, {{"U3fqu6inputbox1", "3.2."}}, true},
                    TypedCase{
                        "F3.6", similar, {{"U3fqu6inputbox2", "6.4."}, {"U3fqu6inputbox1", "3.5."}}, true},
                    TypedCase{"H2.1", rounding, {{"U2qu1ansbox1", "1.311."}}, true},
                    TypedCase{"H2.1", rounding, {{"U2qu1ansbox5", "0.035."}}, true},
                    TypedCase{"H1.17", bounds, {{"boundinput1", "5.5."}}, true},
                    TypedCase{"H1.17", bounds, {{"boundinput1", "+5.5."}}, true},
                    TypedCase{"H1.17", bounds, {{"boundinput1", "+-5.5"}}, false},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox2", "+-27"}}, true},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox2", "+ -27"}}, true},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox2", "(+-27)"}}, true},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox2", "--27"}}, false},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox2", "-+27"}}, false},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox2", "+27"}}, false},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox1", "+-0"}}, true},
                    TypedCase{"F2.13", line, {{"U2fqu13ansbox6", "+ -3"}}, true}));

// Nothing follows from a value typed with a wrong unit: H1.3's one head and one tail, 2 × 0.3 × 0.33 = 0.198,
// from tails mistaken as 0.33.
TEST(TypedUnits, FollowNothingFromAnotherUnit) {
    for (const auto& [tails, ticked] : {std::pair{"0.33", true}, {"0.33 km", false}}) {
        Attempt attempt(drawn("H1.3", coin));
        attempt.type("probtree1", tails);
        attempt.type("probtree2", "0.198");
        EXPECT_EQ(attempt.check().verdicts.at(1).right, ticked) << tails;
    }
}

}  // namespace
}  // namespace tickmark
