/*
 * Marks sample answers to algebra questions whose random draws are fixed, so that the right
 * answers can be worked out by hand. expectMarks() takes a question, its draws and rows that each
 * hold a label, the entries to make and the marks expected; wordingOf() gives the text that the
 * same draws produce. The order of the draws matters, as a question takes them in turn. Many rows
 * hold near misses or unusual spellings, which pin how freely an answer may be written.
 */
#include <gmock/gmock.h>

#include "units/worked_cases.h"

namespace tickmark {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Algebra, Equations) {
    // A zero, a factor of 1 and a pair of equal coefficients are each drawn again.
    const std::vector<double> draws{0, 1, -2, -4, 1, 0, 2, 2, 1, -2, 3, 3, -2, 3, 1, 4, 7, 2};
    // Both questions must mark the same draws alike, though their boxes have different names. The
    // 4 in the second row starts its values at box 4, so 7 is entered twice where −7 and 7 are
    // wanted, and one root repeated earns nothing.
    for (const auto& [question, prefix] : {std::pair("H2.8", "U2qu8ansbox"), {"F2.10", "U2fqu10ansbox"}}) {
        expectMarks(
            question, draws,
            {
                {"all right", boxes(prefix, {"-2", "1", "1", "-7", "7", "3.0"}), {2, 1, 1, 1}},
                {"one root twice, and the crossing's y", boxes(prefix, {"7", "7", "-2"}, 4), {0, 0, 0, 0}},
            });
    }
    // The first three answers, −2, 1 and 1, fit these equations: −2 − 4 = −6, 2(2 − 2) = 0 and 4 −
    // 2 = −1 + 3.
    EXPECT_THAT(wordingOf("H2.8", draws), AllOf(HasSubstr("1x + −4 = −6"), HasSubstr("2(2x + −2) = 0"),
                                                HasSubstr("4 + −2x = −1 + 3x")));
}

TEST(Algebra, SimultaneousEquations) {
    // Coefficients that cancel, and the parallel pair x + 2y and −2x − 4y, are drawn again.
    const std::vector<double> draws{1, 2,  3, -1, 2,  -3, 4, 2, -2, 1,  2, 5,
                                    2, -1, 1, 2,  -2, -4, 1, 2, 3,  -4, 1};
    const std::string prefix = "U2qu9ansbox";
    // The boxes hold x and y in turn: (1, 2) gives −1 + 4 = 3, (−3, 4) gives −6 − 20 = −26 and (2,
    // −1) gives 6 + 4 = 10. The last four boxes hold two solutions, (4, 3) and (0, −5), for a
    // single mark that needs each x beside its own y: 4 with −5 scores nothing.
    expectMarks(
        "H2.9", draws,
        {
            {"all right", boxes(prefix, {"1", "2", "-3", "4", "2", "-1", "4", "3", "0", "-5"}), {3, 1}},
            {"x and y swapped", boxes(prefix, {"2", "1", "-3", "", "", "", "3", "4", "0", "-5"}), {0, 0}},
            {"partners swapped", boxes(prefix, {"4", "-5", "0", "3"}, 7), {0, 0}},
        });
    EXPECT_THAT(wordingOf("H2.9", draws),
                AllOf(HasSubstr("−1x + 2y = 3"), HasSubstr("2x − 5y = −26"), HasSubstr("3x + −4y = 10")));
}

TEST(Algebra, Quadratics) {
    // x² − 2x − 15, x² − 16, 2x² + 10x + 12 and 2x² + 4x = 14.
    const std::string prefix = "quadinput";
    // From box 9 come two brackets, each a coefficient of x and a number, and then the roots: 2,
    // 6, 1, 2 is (2x + 6)(x + 2) = 2x² + 10x + 12, with roots −3 and −2. The wrong brackets (2x +
    // 3)(x + 1) lose their own mark, but −1.5 and −1 do solve them and earn the other. Boxes 15
    // and 16 come from (x + 1)² = 8, so x = −1 ± √8.
    expectMarks(
        "H2.10", {3, -3, 3, -5, 4, 2, 3, 3, 0, 5, 2, 1, 7},
        {
            {"either order", boxes(prefix, {"-5", "3", "5", "-3", "-4", "4", "-4", "4"}), {4, 0}},
            // Each slip in a factorisation costs only its own mark, since solving follows from the brackets.
            {"solved from slipped factors",
             boxes(prefix, {"3", "-4", "-3", "4", "4", "4", "-4", "-4"}),
             {2, 0}},
            {"the 2 in the other bracket", boxes(prefix, {"2", "6", "1", "2", "-3", "-2"}, 9), {2, 0}},
            {"the 2 divided out", boxes(prefix, {"1", "2", "1", "3"}, 9), {1, 0}},
            {"no x", boxes(prefix, {"0", "0", "1", "3", "0", "-3"}, 9), {0, 0}},
            {"follows through", boxes(prefix, {"1", "5", "1", "1", "-1", "-5"}, 9), {1, 0}},
            {"a root that is not whole follows through",
             boxes(prefix, {"2", "3", "1", "1", "-1.5", "-1"}, 9),
             {1, 0}},
            {"the completed square", boxes(prefix, {"-1", "8"}, 15), {0, 1}},
            {"its numbers swapped", boxes(prefix, {"8", "-1"}, 15), {0, 0}},
        });
}

TEST(Algebra, Sequences) {
    // An answer of 80.9 must not be cut down to the 80 that is wanted.
    for (const auto& [question, prefix] : {std::pair("H2.11", "U2qu11ansbox"), {"F2.12", "U2fqu12ansbox"}}) {
        expectMarks(question, {2, 5, 3, 4, 2, 1, 4, 2, 5},
                    {
                        {"all right", boxes(prefix, {"13", "80", "19", "50", "23", "205"}), {1, 4, 1}},
                        {"near misses", boxes(prefix, {"16", "80.9", "", "", "", "207"}), {0, 0, 0}},
                    });
    }
}

TEST(Algebra, Inequalities) {
    // 5x < −15, 4x + 7 ≤ 19 and 7 − 5x ≤ 4 − 4x.
    for (const char* question : {"H2.14", "F2.11"}) {
        // The solutions are x < −3, x ≤ 3 and, from 7 − 4 ≤ 5x − 4x, x ≥ 3. The button names are
        // joined to the boxes with no space between, so boxes() has to bring its own separator.
        expectMarks(
            question, {3, 2, 5, 1, -1, -3, 4, 0, 3, 7, 7, 5, 4},
            {
                {"all right", "inequbutton3 inequbutton6" + boxes("inequinput", {"-3", "3", "3"}, 3), {2, 3}},
                {"slips", "inequbutton4 inequbutton7" + boxes("inequinput", {"3", "3.7", "-3"}, 3), {0, 0}},
            });
    }
}

TEST(Algebra, RegionNeedsExactlyItsInequalities) {
    // A second press turns a button off, even with another button pressed in between, so the last
    // row ends with just 2 and 6 on.
    expectMarks("H2.15", {3},
                {
                    {"both edges", "inequ2button2 inequ2button6", {1}},
                    {"one missing", "inequ2button2", {0}},
                    {"one too many", "inequ2button2 inequ2button6 inequ2button3", {0}},
                    {"turned off again", "inequ2button2 inequ2button3 inequ2button6 inequ2button3", {1}},
                });
}

TEST(Algebra, ChangingTheSubject) {
    // b + 5a = 3(4ac + 7d), so a = (21d − b) / (5 − 12c).
    const auto over = [](const char* top, const char* bottom) {
        // The top goes in box 4 and the bottom in box 5, after the three boxes of the
        // substitution.
        return boxes("U2hqu16ansbox", {top, bottom}, 4);
    };
    // The fraction counts as a whole: (b − 21d) / (12c − 5) and the doubled form equal the answer,
    // while one turned sign negates it. 121d-b and 15-12c contain the right text, so a search for
    // it would pass them, and 0 over 0 would satisfy a check by cross-multiplying. An a that
    // cancels, as in a-a, still counts as the subject left in.
    expectMarks("H2.16", {4, 4, 4, 7, 3, 5, 7, 4, 5, 3, 4, 7},
                {
                    {"substituted", boxes("U2hqu16ansbox", {"7", "30", "4.50"}), {3, 0}},
                    {"terms reordered", over("-b+21d", "5-12c"), {0, 1}},
                    {"both signs turned", over("+1b-21d", "12c-5"), {0, 1}},
                    {"both doubled", over("42d-b-b", "10-24c"), {0, 1}},
                    {"one sign turned", over("-b+21d", "-5+12c"), {0, 0}},
                    {"only contains the answer", over("121d-b", "15-12c"), {0, 0}},
                    {"zero over zero", over("0d-0b", "0-0c"), {0, 0}},
                    {"a term too many", over("21d-b+a", "5-12c"), {0, 0}},
                    {"the subject still on top", over("21d-b+a-a", "5-12c"), {0, 0}},
                    {"the subject still below", over("21d-b", "5-12c+0a"), {0, 0}},
                    {"a stray sign", over("21d-b-", "5-12c"), {0, 0}},
                    {"a product of letters", over("21d-b", "5-12ac"), {0, 0}},
                    // A term's minus may follow a plus, as the unit writes (x + −1); two minuses are another
                    // expression, or one not yet simplified.
                    {"a minus after a plus", over("21d+-b", "5+-12c"), {0, 1}},
                    {"printed minuses after a plus", over("+−b+21d", "5+−12c"), {0, 1}},
                    {"two minuses", over("21d--b", "5--12c"), {0, 0}},
                    {"two minuses that equal the answer", over("-21d--b", "-5--12c"), {0, 0}},
                    {"a plus after a minus", over("21d-+b", "5-+12c"), {0, 0}},
                });
}

TEST(Algebra, SimplifyingNeedsTheWholeText) {
    const std::string prefix = "U2fqu5ansbox";
    // Equal value is not enough: 2(2x+8) equals 4(4+x), and 3y+2y-4x equals 5y-4x, but both are
    // unfinished. 12x, 15y and 3x+66 each contain a right answer, so the whole text must match. A
    // capital X, another order of terms and a leading plus are allowed.
    expectMarks("F2.5", {4, 1, 5, 1, 2, 1, 2, 4, 4, 4, 3, 5},
                {
                    {"second forms",
                     boxes(prefix, {"2X", "5x", "-4x+5y", "6y^2", "5y", "+6+3x", "-2x+3x^2", "4-2x", "4(4+x)",
                                    "3x(5+x)"}),
                     {5, 3, 2}},
                    {"too much, or unfinished",
                     boxes(prefix, {"12x", "5x^2", "3y+2y-4x", "6yy", "15y", "3x+66", "", "", "2(2x+8)",
                                    "3(x^2+5x)"}),
                     {0, 0, 0}},
                    {"a minus after a plus",
                     boxes(prefix, {"", "", "5y+-4x", "", "", "", "3x^2+-2x", "+-2x+4", "", ""}),
                     {1, 2, 0}},
                    {"two minuses",
                     boxes(prefix, {"", "", "5y--4x", "", "", "", "3x^2--2x", "4--2x", "", ""}),
                     {0, 0, 0}},
                });
}

TEST(Algebra, FormulaeAndStraightLines) {
    // m = −2, n = −9; x + 7 = 4y; 6x + 2y = 8.
    const std::string prefix = "U2fqu13ansbox";
    const std::vector<double> draws{5, 0, -2, -9, 7, 4, 3, 4};
    // 6x + 2y = 8 is y = −3x + 4, hence −3 and 4 at the end. One pair of brackets round a whole
    // answer is ignored, but (-7)+(4y) is refused although its value is right.
    expectMarks(
        "F2.13", draws,
        {
            {"all right", boxes(prefix, {"0", "-27", "81", "19", "-7+4y", "-3", "4"}), {4, 3}},
            {"in brackets",
             boxes(prefix, {"(0)", "(-27)", "(81)", "(19)", "(-7+4y)", "(-3)", "(4)"}),
             {4, 3}},
            {"brackets that do not hold it all",
             boxes(prefix, {"(0)0", "(-2)7", "", "", "(-7)+(4y)"}),
             {0, 0}},
            {"more than the answer", boxes(prefix, {"0m", "", "", "", "14y-7", "-3x", "4+5"}), {0, 0}},
        });
    EXPECT_THAT(wordingOf("F2.13", draws), HasSubstr("x + 7 = 4y"));
    // These draws give x + 7 = y, where the coefficient 1 may be written or left out.
    expectMarks("F2.13", {1, 1, 7, 1, 3, 4},
                {{"a lone y", "U2fqu13ansbox5=y-7", {0, 1}},
                 {"its 1 written", "U2fqu13ansbox5=1y-7", {0, 1}},
                 {"a minus after a plus", "U2fqu13ansbox5=y+-7", {0, 1}},
                 {"two minuses", "U2fqu13ansbox5=y--7", {0, 0}}});
}

TEST(Algebra, Dimensions) {
    expectMarks("H3.20", {4, 4, 7, 8, 6, 4, 1, 4},
                {
                    {"all right", boxes("auinput", {"3", "4", "2"}) + "dotselect3a dotselect7", {4, 1}},
                    {"slips", boxes("auinput", {"4", "2", "2.7"}) + "dotselect1a dotselect4a", {0, 0}},
                });
}

TEST(Algebra, TemperatureFormula) {
    const std::vector<double> draws{13, -19, 15, 2};
    // 1.8 × 13 + 32 = 55.4 and 1.8 × −19 + 32 = −2.2. A trailing zero is accepted, but 55 and
    // −2.19 are not.
    expectMarks("F3.15", draws,
                {
                    {"all right", boxes("U3fqu15ansbox", {"55.4", "-2.20", "15"}) + "dotselect5a", {3, 1}},
                    {"rounded", boxes("U3fqu15ansbox", {"55", "-2.19", "15.5"}), {0, 0}},
                });
    // 59.0 is 1.8 × 15 + 32, which leads back to the third answer, 15. In the check after it, the
    // line breaks round 50 make sure that it is not written as 50.0.
    EXPECT_THAT(wordingOf("F3.15", draws), HasSubstr("59.0"));
    // 1.8 × 10 + 32 is exactly 50, and the page asks for exact answers.
    EXPECT_THAT(wordingOf("F3.15", {10, -19, 15, 2}), HasSubstr("\n50\n"));
}

}  // namespace
}  // namespace tickmark
