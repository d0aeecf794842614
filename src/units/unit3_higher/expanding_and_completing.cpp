// The area and perimeter of a rectangle in terms of x, then a quadratic solved by completing the square.
#include "figures/labelled_rectangle.h"
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

Box input(int number, const Number& key, int width = 3) {
    return box(numbered("alginput", number), key).wide(width);
}

// Gives -2, -1, 1, 2 or 3. A drawn 0 would take x out of a side, so it becomes 2.
int drawCoefficient(Draw& draw) {
    const int drawn = draw.integer(-2, 3);
    return drawn == 0 ? 2 : drawn;
}

// The value at x = 2 of the expression typed in these boxes, from its highest power down.
Number atTwo(const Earlier& earlier, const std::vector<int>& boxes) {
    // Doubles the running value before adding each box, so the order of the boxes sets their
    // powers: 2, 5, 3 gives 2, then 9, then 21, which is 2 × 4 + 5 × 2 + 3.
    Number value;
    for (const int number : boxes)
        value = 2 * value + earlier.as(Quantity::coefficient(), numbered("alginput", number));
    return value;
}

// The sides are (ax + b) and (cx + d).
void areaAndPerimeter(Sheet& sheet, Draw& draw) {
    const int b = draw.integer(10, 20);
    int a = 0, c = 0;
    // Zeros make the loop run at least once. After that only opposites such as 2 and -2 are drawn
    // again, since they would leave the perimeter, 2(a + c)x + 2(b + d), without its x.
    while (a + c == 0) {
        a = drawCoefficient(draw);
        c = drawCoefficient(draw);
    }
    const int d = draw.integer(10, 20);
    // The sides at x = 2. The least is 2 × -2 + 10 = 6, so a negative coefficient still leaves a
    // rectangle that can be drawn.
    const int length = 2 * a + b;
    const int width = 2 * c + d;

    sheet.text("Write the area and the perimeter of this rectangle without brackets. A box can be negative.");
    sheet.columns({3, 1});
    // With sides 2x + 10 and -x + 12 the boxes are -2, 2 × 12 + 10 × -1 = 14 and 120. At x = 2
    // that makes -8 + 28 + 120 = 140, the same as 14 × 10.
    sheet.part(firstSkill, "Area")
        .answer("${}x^2 + {}x + {}$", input(1, a * c).called("the number before x squared"),
                input(2, a * d + b * c).called("the number before x"),
                input(3, b * d).called("the number on its own"));
    sheet.part(firstSkill, "Area when $x = 2$")
        .answer(input(4, length * width))
        .followingThrough([](const Earlier& earlier) {
            // Compares the student's area with their own expression from boxes 1 to 3, not with
            // the true area, so a slip in the expansion is carried through.
            return isDecimalFor(earlier.ownDecimal("alginput4"),
                                Quantity::measure().of(atTwo(earlier, {1, 2, 3})));
        });
    sheet.part(firstSkill, "Perimeter")
        .answer("${}x + {}$", input(5, 2 * (a + c)).called("the number before x"),
                input(6, 2 * (b + d)).called("the number on its own"));
    sheet.part(firstSkill, "Perimeter when $x = 2$")
        .answer(input(7, 2 * (length + width)))
        .followingThrough([](const Earlier& earlier) {
            // Only two boxes here, because the perimeter has no squared term: twice box 5, plus
            // box 6.
            return isDecimalFor(earlier.ownDecimal("alginput7"),
                                Quantity::measure().of(atTwo(earlier, {5, 6})));
        });
    sheet.nextColumn();
    // Drawn as at the x that the page asks about.
    sheet.figure(labelledRectangle(fmt::format("$({}x + {})$", a, b), fmt::format("$({}x + {})$", c, d),
                                   Point(length, width), {126, 96}));
}

// One solution of (x − p)² = q, or no number if q is negative.
Number solution(const Number& p, const Number& q, int sign) {
    // The sign of q is tested before the root is taken. The key's q is always positive, but one
    // typed by a student may not be.
    return q >= 0 ? (p + sign * Number::exactly(std::sqrt(q.toDouble()))).rounded(2) : Number::none();
}

void completingTheSquare(Sheet& sheet, Draw& draw) {
    // Halving 2x² - 4px = constant and adding p² to both sides gives (x - p)² = constant / 2 + p².
    // With p = -2 and constant = 40, the page shows 2x² + 8x = 40 and q is 20 + 4 = 24. A multiple
    // of 4 halves exactly, so q is whole.
    const int p = -draw.integer(2, 3);
    const int constant = 4 * draw.integer(10, 20);
    const int q = constant / 2 + p * p;

    sheet.fullWidth();
    sheet.text("In a different problem, $2x^2 + {}x = {}$. Solve this equation by completing the square.",
               -4 * p, constant);
    // The form already has a minus sign, so the box takes p itself: -2 for (x + 2)².
    sheet.part(secondSkill, "Write it in this form. A box can be negative.")
        .answer("$(x - {})^2 = {}$", input(8, p), input(9, q));
    for (const int sign : {1, -1}) {
        const Box root = input(sign > 0 ? 10 : 11, solution(p, q, sign), 6).places(2);
        sheet
            .part(secondSkill, "Find the **{}** solution, to 2 decimal places.",
                  sign > 0 ? "larger" : "smaller")
            .answer("$x = {}$", root)
            .followingThrough([name = root.name, sign](const Earlier& earlier) {
                // The student's own p and q go through the same function as the key. From -2 and
                // 24 it gives 2.90 for the larger solution and -6.90 for the smaller.
                return isDecimalFor(
                    earlier.ownDecimal(name),
                    solution(earlier.as(Quantity::coefficient(), "alginput8"),
                             earlier.as(Quantity::squareOfTwoSolutions(), "alginput9"), sign));
            });
    }
}

}  // namespace

void expandingAndCompleting(Sheet& sheet, Draw& draw) {
    areaAndPerimeter(sheet, draw);
    // Comes second because it leaves the rectangle's columns for the full width. Both take values
    // from the same draw, so swapping them would also change the numbers.
    completingTheSquare(sheet, draw);
}

}  // namespace tickmark
