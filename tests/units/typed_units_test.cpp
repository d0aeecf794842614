// Every kind of box that lets letters in: a number in it is right only alone, or with the unit that its page
// asks for. Another unit, or words after it, make it some other answer.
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
// H1.17's upper bound of p = 5 is 5.5; F2.13's gradient of −6x + 2y = 8 is −3.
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
