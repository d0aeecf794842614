// Give the equations of three transformed cosine graphs, then follow one point through a transformation.
#include <array>

#include "figures/function_graphs.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// y = a cos(bx + p) + q, in degrees.
struct Cosine {
    // Exact numbers rather than doubles, so that curves can be compared with == and a b of 0.5
    // stays exact.
    Number a, b, p, q;

    // The same curve with neither a nor b negative: cos(−t) = cos t and −cos t = cos(t + 180).
    Cosine standardised() const {
        // Handles b first, turning the sign of p with it, and calls itself once more to deal with
        // a. So cos(-x + 90) becomes cos(x - 90).
        if (b < 0) return Cosine{a, -b, -p, q}.standardised();
        // A negative a is traded for half a turn in p: -cos x, held as -1, 1, 0, 0, becomes 1, 1,
        // 180, 0.
        return a < 0 ? Cosine{-a, b, p + 180, q} : *this;
    }
};

// Once both are standardised, a, b and q must agree exactly, while p may differ by whole turns. A
// p of 270 matches one of -90, since their difference over 360 is 1.
bool areTheSameCurve(const Cosine& one, const Cosine& other) {
    const Cosine first = one.standardised();
    const Cosine second = other.standardised();
    return first.a == second.a && first.b == second.b && first.q == second.q &&
           ((first.p - second.p) / 360).isWhole();
}

// Counts from 1 to 6, and at() throws for a number outside that. The rows of selections in
// cosineGraphs refer to these places, so reordering the curves changes which graphs appear
// together.
Cosine curveNumbered(int number) {
    static const std::array<Cosine, 6> curves{
        {{2, 1, 0, 0}, {1, 1, -90, 0}, {-1, 1, 0, 0}, {1, 1, 0, 2}, {1, 0.5_n, 0, 0}, {1, 1, -90, -2}}};
    return curves.at(number - 1);
}

// The name is read for the spoken description first and moved into the label afterwards; the other
// way round, the description could lose it.
Graph graphOf(const Cosine& curve, Markup name, Style style = style::curve) {
    const auto wave =
        cosineWave(curve.a.toDouble(), curve.b.toDouble(), curve.p.toDouble(), curve.q.toDouble());
    Graph graph = degreesPlane("", {208, 132});
    graph.plot(wave,
               fmt::format("{}: a wave. At 0, 90, 180, 270 and 360 degrees its height is {}",
                           spokenText(name), heightsAtRightAngles(wave)),
               style);
    graph.label({180, 3}, std::move(name), towards::top).gap = 10;
    return graph;
}

// Takes a place from 0 to 2 and uses four box numbers for each: 1 to 4, 5 to 8, then 9 to 12. The
// question about the point carries on with 13 and 14.
void askForEquation(Sheet& sheet, int place, const Cosine& curve) {
    const char letter = "ABC"[place];
    const auto input = [=](int number, const Number& key) {
        return box(numbered("tginput", 4 * place + number), key)
            .wide(number == 3 ? 4 : 3)
            .describedAs(fmt::format("Graph {}: {} in $y = a cos(bx + p) + q$", letter, "abpq"[number - 1]));
    };
    const std::array boxes{input(1, curve.a), input(2, curve.b), input(3, curve.p), input(4, curve.q)};
    // The four boxes are judged together, because one curve has several equations. For -cos x the
    // values shown are -1, 1, 0, 0, but 1, 1, 180, 0 is right as well.
    sheet.part(firstSkill, "")
        .answer("**{}:** $y = {} cos({}x + {}) + {}$", letter, boxes[0], boxes[1], boxes[2], boxes[3])
        .showing(fmt::format("${}, {}, {}, {}$", curve.a, curve.b, curve.p, curve.q))
        .rightWhen([=](const Answers& own) {
            return areTheSameCurve(
                {own[boxes[0].name], own[boxes[1].name], own[boxes[2].name], own[boxes[3].name]}, curve);
        });
}

}  // namespace

void cosineGraphs(Sheet& sheet, Draw& draw) {
    // Each row holds three different curve numbers, in the order of graphs A, B and C.
    constexpr std::array<std::array<int, 3>, 5> selections{
        {{1, 3, 4}, {3, 2, 6}, {5, 4, 3}, {2, 6, 1}, {4, 1, 5}}};
    const auto& shown = draw.oneOf(selections);
    // With p a multiple of 10 and b either 1 or 2, (180 - p) / b is a whole number: p of -90 and b
    // of 2 give 135.
    const Cosine moved{draw.integer(1, 2), draw.integer(1, 2), 10 * draw.integer(-9, 9), draw.integer(-3, 3)};

    std::vector<Figure> graphs;
    for (int place = 0; place < 3; ++place)
        graphs.push_back(graphOf(curveNumbered(shown.at(place)), fmt::format("**Graph {}**", "ABC"[place])));
    sheet.text("Each graph is a transformation of $y = cos x$, with $x$ in degrees. Complete its equation.");
    sheet.hint(
        "Fill every box, with 1 or 0 where nothing changes. A box can be negative. Type fractions as "
        "decimals.");
    sheet.figures(graphs);

    sheet.columns({21, 10});
    // Uses the same row, in the same order, as the graphs above, so each letter's equation belongs
    // to the graph with that letter.
    for (int place = 0; place < 3; ++place) askForEquation(sheet, place, curveNumbered(shown.at(place)));
    // The point m is where the cosine's angle is 180 and its value -1. Solving bx + p = 180 gives
    // the new x, and the height becomes q - a. With a 2, b 2, p 30 and q 1, m moves to (75, -1).
    sheet
        .part(secondSkill,
              "The graph of $y = cos x$ is transformed to $y = {}cos({}x + {}) + {}$.\nWhere does the point "
              "$m$ move to?",
              moved.a, moved.b, moved.p, moved.q)
        .answer("$({}, {})$", box("tginput13", (180 - moved.p) / moved.b).wide(4),
                box("tginput14", moved.q - moved.a).wide(3))
        .below();

    sheet.nextColumn();
    Graph original = graphOf({1, 1, 0, 0}, "$y = cos x$", {.width = 2.2});
    original.dot({180, -1}, 4.5, style::solid(Ink::Accent));
    const Markup point = "$m~(180, -1)$";
    original.label({180, -1}, point, towards::bottom, Ink::Accent);
    original.describe(fmt::format("The curve has a dot at the point {}", spokenText(point)));
    sheet.figure(original);
}

}  // namespace tickmark
