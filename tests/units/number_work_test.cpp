/*
 * Plays scripted draws into the number questions, types answers into their boxes and checks the
 * marks that each part gives. The draws are spent in order, so a rejected one is followed by its
 * replacement, and adding or removing one shifts the rest. A case is a name, the answers and one
 * mark count per part; boxes numbers its entries from 1, or from its last argument. Wrong cases
 * type either the result of a slip or an equal value in a form that earns nothing. The question's
 * text and model answers are checked as well where zeros, signs or rounding matter.
 */
#include <gmock/gmock.h>

#include "units/worked_cases.h"

namespace tickmark {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Rounding goes by the digits the page shows, not by the value drawn. 0.123456497 × 10² is shown
// as 12.345650, which rounds to 12.3457, though the unshown digits would give 12.3456. Likewise
// 0.0344999996 is shown as 0.034500000 and gives 0.035, not 0.034.
TEST(NumberWork, CalculatingAndRounding) {
    // 23 × 57; 2.3 × 0.57 and 131.1 ÷ 0.57; 5 ÷ 2 + 3 × (4 + 6)²; 12.3456497 to 4 d.p. and 0.0344999996 to 2
    // s.f.
    const std::vector<double> draws{23, 57, 0, -1, -2, -1, 5,           3,          4,
                                    6,  2,  0, -1, 4,  2,  0.123456497, 0.344999996};
    // Both tiers spend the same draws and differ here only in the question and its box names.
    // Naming std::pair once fixes the element type as a pair of const char*, and the second braces
    // convert to it.
    for (const auto& [question, box] : {std::pair("H2.1", "U2qu1ansbox"), {"F2.2", "U2fqu2ansbox"}}) {
        // 230.0 counts as 230, and .035 needs no leading zero. 1.31 earns nothing because the
        // product is wanted exactly, and 32.5 is 2.5 + 3 × 10 with the square left out.
        expectMarks(question, draws,
                    {
                        {"all right", boxes(box, {"1.311", "230", "302.5", "12.3457", ".035"}), {2, 1, 2}},
                        {"rounding what is not shown", boxes(box, {"12.3456", "0.034"}, 4), {0, 0, 0}},
                        {"rounded, unsquared, unrounded",
                         boxes(box, {"1.31", "230.0", "32.5", "12.34565"}),
                         {1, 0, 0}},
                    });
        EXPECT_THAT(wordingOf(question, draws),
                    AllOf(HasSubstr("5 ÷ 2 + 3 × (4 + 6)^2"), HasSubstr("12.345650, to 4 d.p."),
                          HasSubstr("0.034500000, to 2 s.f.")));
    }
    // 3.0 × 5.0 and 15000 ÷ 5.0: the exact values are 15 and 3000, with no zeros after a point; 1 + 2 × 4²
    // is 33. Only the
    // parts that ask for places or figures show them: 1.0000 to 4 d.p., and 1.0 × 10⁻¹⁰ to 2 s.f.
    const std::vector<double> zeros{30, 50, -1, -1, 1, 2, 2, 2, 2, 1, -1, 4, 2, 0.1, 1e-9};
    EXPECT_THAT(wordingOf("F2.2", zeros), AllOf(HasSubstr("3.0 × 5.0"), HasSubstr("0.00000000010000000,")));
    // The last zero of 0.00000000010 is the second significant figure, so it has to stay, while 15
    // and 3000 are exact and take no zeros after a point.
    EXPECT_THAT(shownAnswers("F2.2", zeros), ElementsAre("15", "3000", "33", "1.0000", "0.00000000010"));
    // 0.30 × 0.64 and 192.0 ÷ 6400.
    EXPECT_THAT(shownAnswers("H2.1", {30, 64, -2, -2, -1, 2, 2, 2, 2, 1, -1, 2, 2, 0, 0.5}).front(), "0.192");
}

// A list of ticks earns its mark whole: factor6 ticked as an extra, or multiple3 left out, loses
// it.
TEST(NumberWork, FactorsAndMultiples) {
    // 84 and 90, the factors of 8 and the multiples of 5. Only Higher spends draws on the two threes.
    const auto cases = [](const char* box) -> std::vector<WorkedCase> {
        // 84 is 2 × 2 × 3 × 7. Boxes 1 to 4 take the primes, and 5 and 6 what is left after
        // dividing by the first two: 84 ÷ 2 = 42, then 42 ÷ 3 = 14. Starting with 7 and 2 gives 12
        // and 6 instead. The last boxes are the highest common factor, 6, and lowest common
        // multiple, 1260, of 84 and 90. The ones and the negatives also multiply to 84, so the
        // product alone cannot decide the mark.
        return {
            {"all right",
             "factor1 factor2 factor4 factor5 multiple3 multiple4 multiple5 multiple6" +
                 boxes(box, {"2", "3", "2", "7", "42", "14", "6", "1260"}),
             {2, 1, 2}},
            {"one too many, one too few",
             "factor1 factor2 factor4 factor5 factor6 multiple4 multiple5 multiple6",
             {0, 0, 0}},
            {"primes in another order", boxes(box, {"7", "2", "2", "3", "12", "6"}), {0, 1, 0}},
            {"ones are not prime", boxes(box, {"1", "1", "1", "84", "84", "84"}), {0, 0, 0}},
            {"nor are negatives", boxes(box, {"-2", "-3", "2", "7", "-42", "14"}), {0, 0, 0}},
            {"a wrong branch", boxes(box, {"2", "3", "2", "7", "42", "21"}), {0, 0, 0}},
        };
    };
    expectMarks("H2.2", {1, 2, 1, 1, 1, 1, 2, 2, 1, 2}, cases("U2qu2ansbox"));
    expectMarks("F2.3", {1, 1, 1, 1, 2, 2, 1, 2}, cases("U2fqu3ansbox"));
}

// The indices 2 and 0 are thrown away together and 3 and −3 follow, so the product is 1.1 × 10³
// times 3.1 × 10⁻³, or 3.41 × 10⁰.
TEST(NumberWork, IndicesAndStandardForm) {
    // A pair of indices with a zero in it is drawn again whole.
    const std::vector<double> draws{7,  31, 3,  12, -3, 40, 2, 11, 4,  11, 0,  2, 25,
                                    30, 6,  11, 31, 2,  0,  3, -3, 20, 3,  -1, 2};
    // Boxes 5 and 6 hold 12⁻³ as 1/1728. 2/3456 equals it but is not in lowest terms, and 40 × 10²
    // equals 4.0 × 10³ but is not standard form.
    expectMarks(
        "H2.3", draws,
        {
            {"all right",
             boxes("U2qu3ansbox", {"49", "1", "4", "16", "1", "1728", "4.0", "3", "1.1", "-3", "110", "2.8",
                                   "6", "3.41", "0", "2", "-3"}),
             {5, 3, 3}},
            {"equal, but in another form", boxes("U2qu3ansbox", {"2", "3456", "40", "2"}, 5), {0, 0, 0}},
        });
    EXPECT_THAT(wordingOf("H2.3", draws),
                AllOf(HasSubstr("64^(2/3)"), HasSubstr("0.0011 ="), HasSubstr("(2.5 × 10^6) + (3.0 × 10^5)"),
                      HasSubstr("(6.0 × 10^(−1)) ÷ (3 × 10^2)"), Not(HasSubstr("2.80"))));
}

// Each surd takes a box for the number outside the root and one for the number inside. 3√8 and
// 1√45 equal √72 and √45 but leave a square factor inside. For 1/(√5 + 2), multiplying by √5 − 2
// makes the denominator 5 − 4 = 1, so the sign in box 8 has to change.
TEST(NumberWork, Surds) {
    // √72, √45, 1/√7, 1/(√5 + 2), 3√2 + √18, 8√5 − √45, √20 ÷ √5.
    expectMarks(
        "H2.4", {6, 1, 3, 1, 4, 1, 0, 2, 3, 1, 3, 8, 3, 3, 2, 2, 1, 3},
        {
            {"all right",
             boxes("U2qu4ansbox", {"6", "2", "3", "5", "7", "7", "5", "-2", "1", "6", "2", "5", "5", "2"}),
             {2, 2, 3}},
            {"not the simplest", boxes("U2qu4ansbox", {"3", "8", "1", "45"}), {0, 0, 0}},
            {"the sign unchanged", boxes("U2qu4ansbox", {"5", "2", "1"}, 7), {0, 0, 0}},
        });
}

TEST(NumberWork, ConcreteMix) {
    // 3 : 6 : 12 and 420 kg; 60, 80 and 100 kg make 2 patios, and 5 are wanted.
    for (const auto& [question, box] : {std::pair("H2.5", "U2qu5ansbox"), {"F2.6", "U2fqu6ansbox"}}) {
        // The first share is 3 out of 3 + 6 + 12 = 21, not 3 to the other 18. 420 kg splits as 60,
        // 120 and 240, and the amounts for 5 patios are those for 2 times 2.5. −3/−21 has the
        // right value, yet negative terms are refused.
        expectMarks(question, {3, 2, 4, 2, 2, 3, 4, 5, 5},
                    {
                        {"all right",
                         boxes(box, {"3", "21"}) +
                             boxes(box, {"1", "2", "4", "60", "120", "240", "150", "200", "250"}, 4),
                         {1, 1, 1, 1}},
                        {"part to part, as drawn, and out of order",
                         boxes(box, {"3", "18"}) + boxes(box, {"3", "6", "12", "60", "240", "120"}, 4),
                         {0, 0, 0, 0}},
                        {"no share of a mix is below zero", boxes(box, {"-3", "-21"}), {0, 0, 0, 0}},
                    });
    }
}

TEST(NumberWork, FractionArithmetic) {
    // 1/4 and 2/8 are equal, so 3/4 and 5/7 are drawn; 14/4; 2 1/5; 3/20 + 7/20; 11/12 − 1/4; 2/3 × 3/4;
    // 3/12 ÷ 1/4; a sum that is whole, so 1 2/3 + 2 3/4.
    const std::vector<double> draws{1, 4, 2, 8, 3,  4, 5, 7, 3, 2, 4, 2, 5, 5, 3, 7, 3, 4, 1, 3,
                                    2, 4, 3, 3, 12, 4, 1, 1, 3, 1, 1, 6, 4, 1, 3, 2, 2, 4, 3};
    for (const auto& [question, box] : {std::pair("H2.6", "U2qu5ansbox"), {"F2.8", "U2fqu8ansbox"}}) {
        // 14/4 may be written 3 2/4, keeping the denominator drawn, but not 3 4/8. The other
        // fractions must be in lowest terms. A whole quotient needs 1 over 1, with no box left
        // empty, and 3 17/12 equals 4 5/12 but its fraction part is over one.
        expectMarks(
            question, draws,
            {
                {"all right",
                 "FDP1" + boxes(box, {"3", "1", "2", "11", "5", "1", "2", "2", "3", "1", "2", "1", "1", "4",
                                      "5", "12"}),
                 {1, 2, 1, 1, 2, 1}},
                {"the mixed number as drawn", "FDP2" + boxes(box, {"3", "2", "4"}), {0, 1, 0, 0, 0, 0}},
                {"equal, but not the simplest",
                 boxes(box, {"3", "4", "8", "22", "10", "10", "20", "8", "12", "6", "12", "1", "", "3", "17",
                             "12"}),
                 {0, 0, 0, 0, 0, 0}},
            });
    }
}

TEST(NumberWork, RecurringDecimalsAndPercentages) {
    // The blocks 99, 120, 10 and 9 are drawn again: 0.0999… would be 1/10.
    const std::vector<double> draws{3, 99, 120, 123, 10, 9, 11, 4, 3, 5, 12, 7, 7, 9, 19, 4, 4, 3};
    // The block 123 gives 123/999 = 41/333, and 11 after a zero gives 11/990 = 1/90. 3/9 is
    // accepted without being simplified. Among the slips, 31.5 and 38 are the changes, 35% of 90
    // and 95% of 40, in place of the new amounts.
    expectMarks(
        "H2.7", draws,
        {
            {"all right",
             boxes("U2qu7ansbox", {"3", "9", "41", "333", "1", "90", "15", "16.8", "121.5", "2", "300"}),
             {3, 2, 2, 1}},
            {"the usual slips",
             boxes("U2qu7ansbox", {"3", "10", "123", "99", "11", "99", "15.9", "17", "31.5", "38", "252"}),
             {0, 0, 0, 0}},
        });
    EXPECT_THAT(wordingOf("H2.7", draws), HasSubstr("0.0(1 recurring)(1 recurring) ="));
}

TEST(NumberWork, FourOperations) {
    const std::vector<double> draws{9, 8,  4, 30, 12,  11, 14,  7,  3,   6,  4,  29, 11,
                                    7, 30, 4, -5, -12, -6, -20, -4, -11, -7, -5, 38, -35};
    // 17.9 must not pass as 17, which reading only the whole digits at the front would allow.
    expectMarks("F2.1", draws,
                {
                    {"all right",
                     boxes("U2fqu1ansbox", {"17", "-26", "132", "14", ".9", "-2.5", "0.77", "3", "-17", "14",
                                            "44", "-7", "62", "135"}),
                     {4, 4, 4, 2}},
                    {"a decimal is not cut", "U2fqu1ansbox1=17.9 U2fqu1ansbox14=65", {0, 0, 0, 0}},
                });
    // The page writes negatives with a true minus sign, while the typed answers use a hyphen, so
    // the two spellings are not interchangeable in these strings.
    EXPECT_THAT(wordingOf("F2.1", draws), AllOf(HasSubstr("1.20 ÷ 0.4"), HasSubstr("35 ÷ −5")));
    // The answers are exact, whatever places the numbers asked about are written with: 3, not 3.0.
    EXPECT_THAT(shownAnswers("F2.1", draws), ElementsAre("17", "−26", "132", "14", "0.9", "−2.5", "0.77", "3",
                                                         "−17", "14", "44", "−7", "62", "135"));
}

// The marks run powers, index laws, standard form, but the boxes do not: standard form has 7 to 12
// and index laws 13 to 18. 2¹² equals 4⁶, yet the answer must keep the base of the question.
TEST(NumberWork, PowersAndIndexLaws) {
    // 7⁰, 31¹, 12², 5³; 4⁻² × 4², 3⁻⁸ ÷ 3⁵, (4²)³; 5000 and 0.5; 1.1 × 10² and 4.7 × 10⁻².
    expectMarks("F2.4", {7, 31, 12, 5, 4, 0, -2, 2, 3, -8, 5, 4, 2, 3, 50, 2, 50, 2, 11, 2, 47, -2},
                {
                    {"all right",
                     boxes("U2fqu4ansbox", {"1", "31", "144", "125"}) +
                         boxes("U2fqu4ansbox",
                               {"5", "3", "5", "-1", "110", ".047", "4", "0", "3", "-13", "4", "6"}, 7),
                     {4, 3, 4}},
                    {"another base", boxes("U2fqu4ansbox", {"2", "12"}, 17), {0, 0, 0}},
                });
    // 3.0 × 10⁻³ is 0.003, with no zero after it.
    EXPECT_THAT(
        wordingOf("F2.4", {7, 31, 12, 5, 4, 0, -2, 2, 3, -8, 5, 4, 2, 3, 50, 2, 50, 2, 11, 2, 30, -3}),
        testing::EndsWith("\n110\n0.003\n"));
}

// A fraction that shares a term with an earlier one is replaced whole, which is why the draws run
// on past three pairs. 10 out of 30 is 33.3 to one place, and the closer 33.33 is refused.
TEST(NumberWork, FractionsDecimalsAndPercentages) {
    // 8/24; 8/16 shares its numerator, so 6/30; 10/30 shares a denominator, so 49/98; 10 out of 30.
    expectMarks("F2.7", {2, 3, 4, 4, 2, 2, 2, 5, 3, 2, 3, 5, 7, 2, 7, 4, 3, 10},
                {
                    {"all right",
                     boxes("U2fqu7ansbox", {"1", "3", "1", "5", "1", "2", ".2", "1", "4", "12.5", "33.3"}),
                     {3, 3, 1}},
                    {"not the simplest, and not rounded",
                     boxes("U2fqu7ansbox", {"2", "6", "", "", "", "", "", "25", "100", "13", "33.33"}),
                     {0, 0, 0}},
                });
    // 15 out of 20 needs no rounding.
    EXPECT_THAT(wordingOf("F2.7", {2, 3, 4, 4, 2, 2, 2, 5, 3, 2, 3, 5, 7, 2, 7, 4, 2, 15}),
                testing::EndsWith("\n75\n"));
}

TEST(NumberWork, NinthsAndPercentages) {
    // The digit 3 is drawn again; 11/12 of 144; 90% of 120; 90 up 35%; 40 down 95%.
    const std::vector<double> draws{3, 2, 2, 12, 11, 12, 45, 12, 7, 9, 19, 4};
    // 4/18 is accepted for 2/9, so these need not be in lowest terms. 0/0 is tried because
    // comparing by cross-multiplying would make it equal to any fraction.
    expectMarks("F2.9", draws,
                {
                    {"all right",
                     boxes("U2fqu9ansbox", {"4", "18", "2", "3"}) +
                         boxes("U2fqu9ansbox", {"132", "108", "121.5", "2"}, 7),
                     {2, 2, 2}},
                    {"tenths, and over zero", boxes("U2fqu9ansbox", {"2", "10", "0", "0"}), {0, 0, 0}},
                });
    // The page says not to round, so the new amounts show exactly as they are.
    EXPECT_THAT(wordingOf("F2.9", draws), testing::EndsWith("\n121.5\n2\n"));
}

}  // namespace
}  // namespace tickmark
