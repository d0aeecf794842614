// Factorise and solve three quadratic equations, and solve a fourth by completing the square.
#include <algorithm>
#include <array>
#include <optional>

#include "sheet/rules.h"
#include "units/common/algebra.h"

namespace tickmark {
namespace {

constexpr std::string_view boxes = "quadinput";

Box numberBox(int number, int key) {
    return box(numbered(boxes, number), key).wide(3);
}

bool leaveAnXTerm(int first, int second) {
    return areNonZero(first, second) && first + second != 0;
}

// The value of x that makes a bracket (☐x + ☐) zero.
Number rootOfBracket(const Number& coefficient, const Number& constant) {
    return -constant / coefficient;
}

// The root of a bracket as the student typed it, with a box for its number before x, or none where the page
// prints x alone.
struct TypedBracket {
    std::optional<int> coefficientBox;
    int constantBox;

    Number root(const Earlier& earlier) const {
        const auto typed = [&](int number) {
            return earlier.as(Quantity::coefficient(), numbered(boxes, number));
        };
        return rootOfBracket(coefficientBox ? typed(*coefficientBox) : Number(1), typed(constantBox));
    }
};

// The brackets (x + ☐)(x + ☐), whose boxes come one after the other.
std::array<TypedBracket, 2> withXAlone(int firstBox) {
    return {{{std::nullopt, firstBox}, {std::nullopt, firstBox + 1}}};
}

// Hence solving is right with the roots of the student's own brackets too, where each has an x, so that a
// slip in the factors costs only their mark. A bracket without an x has no root, and nothing follows from it.
// A root such as that of (3x + 2) has no decimal that ends, so each is judged as a decimal for it, in either
// order, and has room for one such as −0.667.
void askToSolve(Sheet& sheet, int firstBox, int one, int other, std::array<TypedBracket, 2> brackets) {
    askForBothSolutions(sheet.part(firstSkill, "Hence solve the equation."), boxes, firstBox, one, other, 6)
        .followingThrough([firstBox, brackets](const Earlier& earlier) {
            const TypedDecimal first = earlier.ownDecimal(numbered(boxes, firstBox));
            const TypedDecimal second = earlier.ownDecimal(numbered(boxes, firstBox + 1));
            const auto solve = [&](const TypedBracket& left, const TypedBracket& right) {
                return isDecimalFor(first, left.root(earlier)) && isDecimalFor(second, right.root(earlier));
            };
            return solve(brackets[0], brackets[1]) || solve(brackets[1], brackets[0]);
        });
}

// The equation is (x + a)(x + b) = 0.
void factorise(Sheet& sheet, const std::string& quadratic, int firstBox, int a, int b) {
    const Box first = numberBox(firstBox, a);
    const Box second = numberBox(firstBox + 1, b);
    sheet.part(firstSkill, "Factorise\u2002${} = 0$", quadratic)
        .answer("$(x + {})(x + {}) = 0$", first.called("first bracket"), second.called("second bracket"))
        .rightWhen(areInAnyOrder({first.name, second.name}, {a, b}));
}

// The equation is (2x + 2a)(x + b) = 0. Any brackets with its roots make the same equation.
void withTwoXSquared(Sheet& sheet, int a, int b) {
    sheet.part(firstSkill, "Factorise\u2002$2x^2 + {}x + {} = 0$", 2 * (a + b), 2 * a * b)
        .answer("$({}x + {})({}x + {}) = 0$", numberBox(9, 2).called("first bracket, the number before x"),
                numberBox(10, 2 * a).called("first bracket, the number after x plus"),
                numberBox(11, 1).called("second bracket, the number before x"),
                numberBox(12, b).called("second bracket, the number after x plus"))
        .rightWhen([a, b](const Answers& own) {
            const Number one = rootOfBracket(own["quadinput9"], own["quadinput10"]);
            const Number other = rootOfBracket(own["quadinput11"], own["quadinput12"]);
            return (one == -a && other == -b) || (one == -b && other == -a);
        });
    askToSolve(sheet, 13, -a, -b, {{{9, 10}, {11, 12}}});
}

// Divided by its multiple, the equation is x² + 2 × shift × x = constant.
void completeTheSquare(Sheet& sheet, Draw& draw) {
    int multiple, shift, constant;
    do {
        multiple = draw.integer(2, 3);
        shift = draw.integer(-2, 2);
        constant = draw.integer(5, 10);
    } while (shift == 0);
    sheet
        .part(secondSkill, "By completing the square, solve\n${}x^2 + {}x = {}$", multiple,
              2 * multiple * shift, multiple * constant)
        .answer("$x = {} ± sqrt({})$", numberBox(15, -shift), numberBox(16, constant + shift * shift));
}

}  // namespace

void quadratics(Sheet& sheet, Draw& draw) {
    sheet.hint(
        "Fill in every box. A number may be negative, and a coefficient of 1 must be typed. In (g), leave "
        "the root unsimplified.");
    const auto [a, b] = draw.pairThat(-8, 8, leaveAnXTerm);
    factorise(sheet, fmt::format("x^2 + {}x + {}", a + b, a * b), 1, a, b);
    askToSolve(sheet, 3, -a, -b, withXAlone(1));

    const int root = draw.integer(1, 8);
    factorise(sheet, fmt::format("x^2 - {}", root * root), 5, root, -root);
    askToSolve(sheet, 7, root, -root, withXAlone(5));

    const auto [c, d] = draw.pairThat(-3, 3, leaveAnXTerm);
    withTwoXSquared(sheet, c, d);
    completeTheSquare(sheet, draw);
}

}  // namespace tickmark
