// Direct proportion to x and to its square: two tables to complete, and two scale factors.
#include <array>

#include "units/unit_questions.h"

namespace tickmark {
namespace {

// The second pair lacks its value, and the third its x.
void tableWithGaps(Sheet& sheet, Draw& draw, const char* quantity, int constant, int power) {
    // At x = 1 a square would not show.
    const std::array xs{draw.integer(power, 3), draw.integer(4, 6), draw.integer(7, 9), draw.integer(10, 15)};
    const auto valueAt = [=](int x) { return constant * Number(x).power(power); };
    const auto missing = [&sheet](int number, const Number& key) {
        return markedCell(sheet, firstSkill, box(numbered("dinput", number), key).wide(3));
    };
    sheet.table({{"$x$", quantity},
                 {xs[0], valueAt(xs[0])},
                 {xs[1], missing(2 * power - 1, valueAt(xs[1]))},
                 {missing(2 * power, xs[2]), valueAt(xs[2])},
                 {xs[3], valueAt(xs[3])}});
}

}  // namespace

void directProportion(Sheet& sheet, Draw& draw) {
    sheet.text("Complete the two tables. In both of them, $x$ is positive.");
    sheet.columns();
    sheet.task("$y$ is directly proportional to $x$.");
    sheet.nextColumn();
    sheet.task("$z$ is directly proportional to $x^2$.");
    // In a band of their own the tables stand level, though one heading is taller.
    sheet.columns();
    tableWithGaps(sheet, draw, "$y$", draw.integer(2, 6), 1);
    sheet.nextColumn();
    tableWithGaps(sheet, draw, "$z$", draw.integer(2, 3), 2);

    const int growth = draw.integer(2, 4);
    const int shrinkage = draw.integer(2, 4) == 2 ? 2 : 4;
    sheet.fullWidth();
    sheet.text("A force $F$ is directly proportional to $x^2$.");
    sheet
        .part(secondSkill, "If $x$ is {}, what is $F$ multiplied by?",
              std::array{"doubled", "tripled", "quadrupled"}.at(growth - 2))
        .answer(box("dinput5", growth * growth).wide(6));
    sheet
        .part(secondSkill, "If $x$ is {}, what is $F$ **multiplied** by? Give an exact decimal.",
              shrinkage == 2 ? "halved" : "quartered")
        .answer(box("dinput6", Number(1, shrinkage * shrinkage)).wide(6));
}

}  // namespace tickmark
