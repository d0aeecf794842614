// Match three transformations to their graphs, then find the turning point of a quadratic.
#include <algorithm>
#include <array>

#include "figures/graph.h"
#include "units/unit3_higher/graph_matching.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// A sign of 1 opens the curve upwards from its lowest point, and -1 opens it downwards from its
// highest.
struct Parabola {
    Point turningPoint;
    int sign;
};

// f(x) + 2, f(x + 2) and −f(x), where f(x) = x².
constexpr std::array<Parabola, 3> transformed{{{{0, 2}, 1}, {{-2, 0}, 1}, {{0, 0}, -1}}};

// Every curve is x² moved or turned over, never stretched. For f(x + 2) the turning point is at x
// = -2, so the formula squares x + 2.
Graph graphOf(const Parabola& curve, Style style = style::curve) {
    const auto [turn, sign] = curve;
    return Graph::plane("", {-4, 4, 2, 1}, {-5, 5, 2, 1}, {136, 200})
        .plot([=](double x) { return sign * std::pow(x - turn.x, 2) + turn.y; },
              fmt::format("A parabola with its {} point at {}", sign > 0 ? "lowest" : "highest",
                          coordinatesInWords(turn)),
              style);
}

}  // namespace

void quadraticGraphs(Sheet& sheet, Draw& draw) {
    // The six orders are numbered as a dictionary would list them.
    std::array order{1, 2, 3};
    // Steps on number - 1 times from 1, 2, 3. A drawn 4 takes three steps, through 1, 3, 2 and 2,
    // 1, 3 to 2, 3, 1; a drawn 1 leaves the order as it is.
    for (int number = draw.integer(1, 6); number > 1; --number) std::ranges::next_permutation(order);
    const int a = draw.integer(2, 7);
    const int constant = 2 * draw.integer(10, 30);

    sheet.task("The first graph is $y = f(x)$. Under each of the others, type the number of its equation.");
    // These numbers are also places in transformed, counted from 1, so the two lists must keep the
    // same order.
    sheet.key("Equations", {"**1:** $y = f(x) + 2$", "**2:** $y = f(x + 2)$", "**3:** $y = -f(x)$"});
    Graph original = graphOf({{0, 0}, 1}, {.width = 2.2});
    original.caption = "$y = f(x)$";
    sheet.columns({1, 1, 1, 1});
    sheet.figure(original);
    for (int place = 0; place < 3; ++place) {
        const int equation = order.at(place);
        sheet.nextColumn();
        sheet.figure(withMatchingBox(graphOf(transformed.at(equation - 1)), sheet, place,
                                     box(numbered("qginput", place + 1), equation)));
    }

    sheet.fullWidth();
    // Completing the square gives (x + a)² - a² - constant. With a = 3 and constant = 20 the
    // equation is y = x² + 6x - 20, and it turns at (-3, -29). The doubled coefficient keeps both
    // coordinates whole.
    sheet
        .part(secondSkill,
              "A different curve has the equation $y = x^2 + {}x - {}$.\n"
              "Find the coordinates $(x, y)$ of its turning point.",
              2 * a, constant)
        .answer("$({}, {})$", box("qginput4", -a).wide(4), box("qginput5", -constant - a * a).wide(4));
}

}  // namespace tickmark
