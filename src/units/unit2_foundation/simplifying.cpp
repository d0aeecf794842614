// Simplify five expressions, expand three and factorise two, typing each answer as algebra.
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// Each exercise pairs an expression with the ways its answer may be written, the first being the
// model answer. Most are picked from fixed lists, one list for each kind of expression, and the
// two to factorise are built from drawn numbers. All pass through one function that numbers the
// box, limits the characters and compares the typed text with the list.
struct Exercise {
    std::string expression;
    std::vector<std::string> answers;  // the first is the one shown
};

using Exercises = std::vector<Exercise>;

const Exercises repeatedLetters{
    {"x + x + x + x + x + x", {"6x"}}, {"x + x + x + x + x", {"5x"}}, {"y + y + y", {"3y"}},
    {"x + x + x + x - x - x", {"2x"}}, {"x + x + x - x + x", {"3x"}}, {"y - y + y + y", {"2y"}},
};
const Exercises likeTerms{
    {"2x + 3x", {"5x"}}, {"5y - 2y", {"3y"}},      {"6x - 3x", {"3x"}},
    {"7x - 3x", {"4x"}}, {"8y - 3y + 2y", {"7y"}}, {"2x + x + 4x", {"7x"}},
};
// An answer of two terms is listed in both orders, and each term keeps its sign when it moves:
// 5y-4x is also -4x+5y.
const Exercises twoLetters{
    {"2x + 3x + 2y", {"5x+2y", "2y+5x"}},  {"6y - 2x + 4x", {"6y+2x", "2x+6y"}},
    {"4x - 2x + 3y", {"2x+3y", "3y+2x"}},  {"7y + 6x - 3y", {"4y+6x", "6x+4y"}},
    {"3y - 4x + 2y", {"5y-4x", "-4x+5y"}},
};
// Numbers multiply and the powers of y add up, so 2y * 3y * 4y is 24y^3.
const Exercises products{
    {"2y * 3y", {"6y^2"}},       {"y * 2y", {"2y^2"}},       {"7y * 2y", {"14y^2"}},
    {"2y * 3y * 4y", {"24y^3"}}, {"4y * 3y * y", {"12y^3"}},
};
const Exercises quotients{{"14y ÷ 2", {"7y"}}, {"15y^2 ÷ 3y", {"5y"}}, {"16y^2 ÷ 2y", {"8y"}}};
const Exercises numberTimesBracket{
    {"3(x + 2)", {"3x+6", "6+3x"}},  {"4(x - 2)", {"4x-8", "-8+4x"}},    {"5(x + 3)", {"5x+15", "15+5x"}},
    {"2(3x + 2)", {"6x+4", "4+6x"}}, {"4(2x - 3)", {"8x-12", "-12+8x"}},
};
const Exercises termTimesBracket{
    {"x(2x + 3)", {"2x^2+3x", "3x+2x^2"}},   {"x(3x - 2)", {"3x^2-2x", "-2x+3x^2"}},
    {"x(4x + 3)", {"4x^2+3x", "3x+4x^2"}},   {"2x(3x + 2)", {"6x^2+4x", "4x+6x^2"}},
    {"3x(2x - 3)", {"6x^2-9x", "-9x+6x^2"}},
};
// A minus before a bracket changes both signs inside: 8(x - 2) - 3(x - 6) is 8x - 16 - 3x + 18, or
// 5x + 2.
const Exercises twoBrackets{
    {"3(x + 2) + 4(x - 2)", {"7x-2", "-2+7x"}},
    {"2(x - 2) + 3(x + 4)", {"5x+8", "8+5x"}},
    {"8(x - 2) - 3(x - 6)", {"5x+2", "2+5x"}},
    {"3(x - 2) - 5(x - 2)", {"-2x+4", "4-2x"}},
};

// The common factor is a number, or a number times x.
Exercise toFactorise(Draw& draw, bool xIsAFactor) {
    // A factor of 3 with 5 inside gives 3x + 15 = 3(x+5), or 3x^2 + 15x = 3x(x+5) where x is a
    // factor too. The x inside has no number before it, so nothing more can be taken out, even
    // when the two draws share a factor, as in 2(x+4).
    const int factor = draw.integer(2, 7);
    const int inside = draw.integer(3, 8);
    const std::string_view x = xIsAFactor ? "x" : "";
    return {fmt::format("{}{} + {}{}", factor, xIsAFactor ? "x^2" : "x", factor * inside, x),
            {fmt::format("{}{}(x+{})", factor, x, inside), fmt::format("{}{}({}+x)", factor, x, inside)}};
}

}  // namespace

void simplifyingAndFactorising(Sheet& sheet, Draw& draw) {
    // The count goes up with each call of ask, so the order of the calls decides the box numbers.
    // A call added in the middle renumbers all the boxes after it.
    int number = 0;
    const auto ask = [&](int skill, const Exercise& exercise, std::string_view allowed) {
        // The list of answers must not be empty, since its first entry is read without a check.
        const Box answer = textBox(numbered("U2fqu5ansbox", ++number), exercise.answers.front());
        sheet.part(skill, "${}$", exercise.expression)
            .answer(answer.allowing(allowed))
            .rightWhen(isWrittenAs(answer.name, exercise.answers));
    };
    // There is no plus or minus here, so this suits only lists whose answers are a single term.
    // The others are given characters::algebra.
    constexpr std::string_view oneTerm = "0-9a-z^";

    sheet.hint("Type a power with the ^ key: for $5a^2$, type 5a^2.");
    sheet.columns();
    // Bold text rather than headings, so that the boxes line up down the whole column.
    sheet.text("**Simplify**");
    ask(firstSkill, draw.oneOf(repeatedLetters), oneTerm);
    ask(firstSkill, draw.oneOf(likeTerms), oneTerm);
    ask(firstSkill, draw.oneOf(twoLetters), characters::algebra);
    ask(firstSkill, draw.oneOf(products), oneTerm);
    ask(firstSkill, draw.oneOf(quotients), oneTerm);

    sheet.nextColumn();
    sheet.text("**Expand**");
    ask(secondSkill, draw.oneOf(numberTimesBracket), characters::algebra);
    ask(secondSkill, draw.oneOf(termTimesBracket), characters::algebra);
    sheet.text("**Expand and simplify**");
    ask(secondSkill, draw.oneOf(twoBrackets), characters::algebra);
    sheet.text("**Factorise fully**");
    ask(thirdSkill, toFactorise(draw, false), characters::algebraWithBrackets);
    ask(thirdSkill, toFactorise(draw, true), characters::algebraWithBrackets);
}

}  // namespace tickmark
