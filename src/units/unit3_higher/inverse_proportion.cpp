// Name the kind of proportion that each of three graphs shows, then solve an inverse square problem.
#include <array>

#include "figures/function_graphs.h"
#include "units/unit3_higher/graph_matching.h"
#include "units/unit_questions.h"

namespace tickmark {

void inverseProportion(Sheet& sheet, Draw& draw) {
    // Each row holds three different kinds out of the four, so one kind in the key is left without
    // a graph.
    constexpr std::array<std::array<int, 3>, 8> arrangements{
        {{1, 2, 4}, {2, 1, 3}, {3, 1, 2}, {4, 2, 1}, {1, 3, 2}, {2, 3, 4}, {3, 4, 1}, {4, 1, 2}}};
    // Listed in the order of the printed key, since a kind less 1 is the index here: kind 4, 1/x,
    // is the power -1.
    constexpr std::array powerOfKind{1.0, 2.0, 0.5, -1.0};
    const auto& kinds = draw.oneOf(arrangements);
    const int b = draw.integer(2, 6);

    sheet.task("Each graph shows one of these four kinds of proportion. Type its number under the graph.");
    sheet.key("Kinds of proportion",
              {"**1:** $y ∝ x$", "**2:** $y ∝ x^2$", "**3:** $y ∝ sqrt(x)$", "**4:** $y ∝ frac(1, x)$"});
    std::vector<Figure> graphs;
    for (int place = 0; place < 3; ++place) {
        const int kind = kinds.at(place);
        graphs.push_back(withMatchingBox(proportionGraph(powerOfKind.at(kind - 1), {190, 160}), sheet, place,
                                         box(numbered("dinput", 7 + place), kind)));
    }
    sheet.figures(graphs);

    // Since AB² is constant, it is b⁴ × b² = b⁶. When A equals B, B³ = b⁶, so B = b². For b = 3, A
    // is 81 at first and the answer is 9.
    sheet
        .part(secondSkill,
              "$A$ is inversely proportional to the square of $B$.\n"
              "When $A = {}$, $B = {}$. Find the value of $B$ when $A$ and $B$ are equal.",
              Number(b).power(4), b)
        .answer("$B = {}$", box("dinput10", b * b));
}

}  // namespace tickmark
