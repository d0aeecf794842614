// Three pairs of linear simultaneous equations, and a pair in which one is quadratic.
#include <array>
#include <set>

#include "units/common/algebra.h"

namespace tickmark {
namespace {

// Each linear pair starts from a drawn solution, and the right-hand sides are worked out from it,
// so the answers are whole numbers. Three builders choose coefficients for three methods of
// elimination, and each makes sure that one solution exists. The pair with a curve comes from a
// fixed table with two solutions, which the student may give in either order.
struct Solution {
    static Solution drawn(Draw& draw) { return {draw.nonZero(-4, 4), draw.nonZero(-4, 4)}; }

    // The equation ax + by = c that this solution satisfies, or ax − by = c.
    std::string sum(int a, int b) const { return fmt::format("{}x + {}y = {}", a, b, a * x + b * y); }
    std::string difference(int a, int b) const { return fmt::format("{}x - {}y = {}", a, b, a * x - b * y); }

    int x;
    int y;
};

struct LinearPair {
    std::string first;
    std::string second;
    Solution solution;
};

// Both equations have the same number before y, so subtracting removes y. The numbers before x
// must differ or x would go too. With x = 2, y = −1, 3x + 4y = 2 less 1x + 4y = −2 leaves 2x = 4.
LinearPair toSubtract(Draw& draw) {
    const Solution solution = Solution::drawn(draw);
    const auto [upper, lower] = draw.pairThat(-4, 4, areDifferentAndNonZero);
    const int shared = draw.integer(2, 6);
    return {solution.sum(upper, shared), solution.sum(lower, shared), solution};
}

// The y terms are opposite, so adding removes them and leaves upper + lower before x. That sum
// must not be 0: 3 and −3 would leave no x to solve for.
LinearPair toAdd(Draw& draw) {
    const Solution solution = Solution::drawn(draw);
    const auto [upper, lower] =
        draw.pairThat(-4, 4, [](int a, int b) { return areDifferentAndNonZero(a, b) && a + b != 0; });
    const int shared = draw.integer(2, 6);
    return {solution.sum(upper, shared), solution.difference(lower, shared), solution};
}

LinearPair toMultiplyFirst(Draw& draw) {
    const Solution solution = Solution::drawn(draw);
    while (true) {
        const auto [a, b, c, d] =
            std::array{draw.integer(-4, 4), draw.integer(-4, 4), draw.integer(-4, 4), draw.integer(-4, 4)};
        // A set drops duplicates, so it has five members only if the four numbers differ from one
        // another and from 0. Subtracting the equations as they stand then removes neither letter.
        const bool differentAndNonZero = std::set{a, b, c, d, 0}.size() == 5;
        // Equal products mean parallel lines without a single solution, as with 1, 2, −2 and −4,
        // where both are −4. Those are drawn again.
        if (differentAndNonZero && a * d != b * c) return {solution.sum(a, b), solution.sum(c, d), solution};
    }
}

struct CurveAndLine {
    const char* curve;
    const char* line;
    Solution one;
    Solution other;
};

// The solutions are written out, not calculated, so check both points of a new row in both
// equations: (4, 3) gives 16 + 9 = 25 and 8 − 3 = 5.
constexpr std::array<CurveAndLine, 5> curvesAndLines{{
    {"x^2 + y^2 = 25", "2x - y = 5", {0, -5}, {4, 3}},
    {"x^2 + y^2 = 5", "y - x = 1", {1, 2}, {-2, -1}},
    {"x^2 + 2y^2 = 33", "x - y = 3", {5, 2}, {-1, -4}},
    {"x^2 + y^2 = 13 + xy", "2x - y = 7", {3, -1}, {4, 1}},
    {"x^2 + y^2 = 25", "3x + y = 5", {0, 5}, {3, -4}},
}};

constexpr BoxSeries boxes{"U2qu9ansbox"};

Box valueBox(int number, int key) {
    return boxes(number, key).wide(3);
}

// The box after firstBox must hold the y that belongs to its x.
bool holds(const Answers& own, int firstBox, Solution solution) {
    return own[boxes.name(firstBox)] == solution.x && own[boxes.name(firstBox + 1)] == solution.y;
}

// Each pair fills two boxes, so callers move firstBox on by 2.
void askToSolve(Sheet& sheet, int firstBox, const LinearPair& pair) {
    sheet.part(firstSkill, "${}~~~~$\n${}~~~~$", pair.first, pair.second)
        .answer("$x = {},~~y = {}$", valueBox(firstBox, pair.solution.x),
                valueBox(firstBox + 1, pair.solution.y));
}

}  // namespace

void simultaneousEquations(Sheet& sheet, Draw& draw) {
    sheet.text("Solve each pair of simultaneous equations.");
    sheet.hint("In (d) there are two solutions. Give both, each in the form $(x, y)$.");
    askToSolve(sheet, 1, toSubtract(draw));
    askToSolve(sheet, 3, toAdd(draw));
    askToSolve(sheet, 5, toMultiplyFirst(draw));

    const CurveAndLine pair = draw.oneOf(curvesAndLines);
    // The boxes are keyed in the table's order, and the extra rule accepts the two points
    // exchanged as wholes. An x from one point with the y of the other is not accepted. The rule
    // holds its own copy of the pair, so it does not rely on the local variable.
    sheet.part(secondSkill, "${}~~~~$\n${}~~~~$", pair.curve, pair.line)
        .answer("$({}, {})$\u2002and\u2002$({}, {})$", valueBox(7, pair.one.x).called("first solution, x"),
                valueBox(8, pair.one.y).called("first solution, y"),
                valueBox(9, pair.other.x).called("second solution, x"),
                valueBox(10, pair.other.y).called("second solution, y"))
        .alsoRightWhen(
            [pair](const Answers& own) { return holds(own, 7, pair.other) && holds(own, 9, pair.one); });
}

}  // namespace tickmark
