// Three linear equations, x² equal to a square number, and an equation to solve from a graph.
#include <array>

#include "figures/straight_lines.h"
#include "sheet/rules.h"
#include "units/common/algebra.h"

namespace tickmark {
namespace {

// The solution is drawn first and the equation built round it, so it is always whole. The text
// holds no dollar signs, as the part that asks it adds them.
struct Equation {
    std::string text;
    int solution;
};

Equation twoSteps(Draw& draw) {
    const int coefficient = draw.nonZero(-9, 9);
    const int x = draw.nonZero(-9, 9);
    const int constant = draw.nonZero(-9, 9);
    return {fmt::format("{}x + {} = {}", coefficient, constant, coefficient * x + constant), x};
}

Equation withABracket(Draw& draw) {
    // A factor of 0 would make every x a solution, and a factor of 1 would leave no bracket to
    // multiply out.
    const int factor = draw.integerThat(-4, 4, [](int value) { return value != 0 && value != 1; });
    const int coefficient = draw.integer(2, 5);
    const int x = draw.nonZero(-4, 4);
    const int constant = draw.nonZero(-4, 4);
    // With factor -2, coefficient 3, x = 4 and constant -1, the total is -2 × 11 = -22.
    const int total = factor * (coefficient * x + constant);
    return {fmt::format("{}({}x + {}) = {}", factor, coefficient, constant, total), x};
}

Equation unknownOnBothSides(Draw& draw) {
    // The coefficients must differ: were they equal, x would cancel and every value would solve
    // the equation.
    const auto [left, right] = draw.pairThat(-4, 4, areDifferentAndNonZero);
    const int x = draw.nonZero(-4, 4);
    const int leftConstant = draw.nonZero(-4, 4);
    // Rearranged from left × x + leftConstant = right × x + rightConstant. With 4 and -1 as
    // coefficients, x = 2 and leftConstant 3, it is 5 × 2 + 3 = 13, and both sides come to 11.
    const int rightConstant = (left - right) * x + leftConstant;
    // Where either coefficient is negative, both sides put their constant first.
    if (left < 0 || right < 0)
        return {fmt::format("{} + {}x = {} + {}x", leftConstant, left, rightConstant, right), x};
    return {fmt::format("{}x + {} = {}x + {}", left, leftConstant, right, rightConstant), x};
}

// Each line is a gradient, an intercept and the formula shown to the student, which must agree
// with the two numbers, since the key comes from them alone. The gradients in a pair must differ,
// and the pairs here cross at x = 2, 3, 1 and 2.
constexpr std::array<std::pair<StraightLine, StraightLine>, 4> graphedEquations{{
    {{2, -2, "2x - 2"}, {0, 2, "2"}},
    {{-1, 1, "-x + 1"}, {0, -2, "-2"}},
    {{2, -2, "2x - 2"}, {-2, 2, "-2x + 2"}},
    {{2, -7, "2x - 7"}, {-1, -1, "-x - 1"}},
}};

void equations(Sheet& sheet, Draw& draw, std::string_view boxes) {
    const auto solve = [&](int skill, int number, const Equation& equation) {
        sheet.part(skill, "${}$", equation.text)
            .answer("$x = {}$", box(numbered(boxes, number), equation.solution).wide(3))
            .below();
    };
    sheet.columns({1, 1.15});
    sheet.text("Solve each equation.");
    solve(firstSkill, 1, twoSteps(draw));
    solve(firstSkill, 2, withABracket(draw));
    solve(secondSkill, 3, unknownOnBothSides(draw));
    // Starting from 1 keeps the two solutions different, as 0 would give the same one twice.
    const int root = draw.integer(1, 9);
    askForBothSolutions(sheet.part(thirdSkill, "$x^2 = {}$\u2003Give both solutions.", root * root), boxes, 4,
                        root, -root)
        .below();

    const auto& [left, right] = draw.oneOf(graphedEquations);
    // Setting the two lines equal gives x as the difference of intercepts over that of gradients:
    // for 2x - 2 and -2x + 2 it is (2 + 2) / (2 + 2) = 1.
    const Number crossing(right.intercept - left.intercept, left.gradient - right.gradient);
    sheet.nextColumn();
    sheet.figure(crossingLines(left, right, 32));
    sheet.part(fourthSkill, "Use the graph to solve ${} = {}$.", left.formula, right.formula)
        .answer("$x = {}$", box(numbered(boxes, 6), crossing).wide(3))
        .below();
}

}  // namespace

// Takes two boxes, firstNumber and the one after it, and marks them as a pair: for 7 and -7,
// either may go in either box.
Part& askForBothSolutions(Part& part, std::string_view boxes, int firstNumber, int one, int other,
                          int width) {
    const Box first = box(numbered(boxes, firstNumber), one).wide(width).called("one solution");
    const Box second = box(numbered(boxes, firstNumber + 1), other).wide(width).called("the other solution");
    return part.answer("$x = {}$\u2002or\u2002$x = {}$", first, second)
        .rightWhen(areInAnyOrder({first.name, second.name}, {one, other}))
        .showing(fmt::format("${}$ or ${}$", one, other));
}

void higherEquations(Sheet& sheet, Draw& draw) {
    equations(sheet, draw, "U2qu8ansbox");
}

void foundationEquations(Sheet& sheet, Draw& draw) {
    equations(sheet, draw, "U2fqu10ansbox");
}

}  // namespace tickmark
