// A table of values for a curve; then a midpoint and gradients from four points of a straight line.
#include "figures/graph.h"
#include "sheet/rules.h"
#include "units/common/graphs.h"

namespace tickmark {
namespace {

Figure fourPoints(int gradient, int intercept) {
    const auto pointAt = [=](double x) { return Point(x, gradient * x + intercept); };
    const double lowest = std::min(0, intercept) - 1.2 * gradient;
    Graph graph = Graph::plane("A straight line through the points A, B, C and D", {-1, 7, 0, 0},
                               {lowest, pointAt(7).y, 0, 0}, {220, 210});
    graph.line(pointAt(-0.8), pointAt(6.8), style::curve);
    for (int place = 0; place < 4; ++place) {
        const Point point = pointAt(2 * place);
        // Each label keeps to the side of the line that faces away from the x-axis.
        graph.dot(point, 4)
            .label(point, fmt::format("${}$", "ABCD"[place]),
                   point.y > 0 ? towards::topLeft : towards::bottomRight)
            .gap = 7;
    }
    return graph;
}

// Gives back the gradient of the line.
int coordinates(Sheet& sheet, Draw& draw, std::string_view boxes) {
    const int constant = draw.integer(1, 5);
    const int gradient = 2 * draw.integer(1, 2);
    const int intercept = 2 * draw.nonZero(-3, 3);

    std::vector<Box> values;
    for (int x = -1; x <= 2; ++x) values.push_back(box(numbered(boxes, x + 2), x * x + constant).wide(3));
    sheet.task("Complete the table of values for the curve $y = x^2 + {}$.", constant);
    Part& table = sheet.placedPart(firstSkill, values);
    sheet.table({{"$x$", "$-1$", "$0$", "$1$", "$2$"},
                 {"$y$", values[0], values[1], values[2], values[3], table.tick()}},
                Table::Look::SideHeaded);

    sheet.columns({1, 2});
    sheet.figure(fourPoints(gradient, intercept));
    sheet.nextColumn();
    sheet.text(
        "The sketch shows a different graph: the **straight line** through\n$A(0, {})$, $B(2, {})$, "
        "$C(4, {})$ and $D(6, {})$.",
        intercept, 2 * gradient + intercept, 4 * gradient + intercept, 6 * gradient + intercept);
    sheet.part(secondSkill, "Find the midpoint of $BC$.")
        .answer("$({}, {})$", box(numbered(boxes, 5), 3).wide(3),
                box(numbered(boxes, 6), 3 * gradient + intercept).wide(3));
    sheet.part(thirdSkill, "Find the gradient of the line.").number(numbered(boxes, 7), gradient);
    return gradient;
}

}  // namespace

void foundationCoordinates(Sheet& sheet, Draw& draw) {
    coordinates(sheet, draw, "U2fqu14ansbox");
}

void higherCoordinates(Sheet& sheet, Draw& draw) {
    const int gradient = coordinates(sheet, draw, "U2qu12ansbox");
    // Perpendicular to the line of the student's own gradient too, where that rises as the sketch does.
    sheet.part(thirdSkill, "Find the gradient of a perpendicular line, as a decimal.")
        .number("U2qu12ansbox8", Number(-1, gradient))
        .followingThrough([](const Earlier& earlier) {
            const Number own = earlier.as(Quantity::gradientOfRisingLine(), "U2qu12ansbox7");
            return isDecimalFor(earlier.ownDecimal("U2qu12ansbox8"), Number(-1) / own);
        });
}

}  // namespace tickmark
