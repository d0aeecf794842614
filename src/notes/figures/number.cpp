/*
 * Draws the figures for negative numbers, prime factors, standard form, ratio, fractions and
 * percentages, and lists them by name. Two helpers do the shared work: one arches a line between
 * places on an axis, the other lays out a bar of equal cells in coloured runs. The figures place
 * them with plain coordinates and then add labels. Cell counts, values and wording are given
 * separately, so a change to one usually calls for a change to the others.
 */
#include <fmt/ranges.h>

#include "figures/factor_tree.h"
#include "figures/geometry.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

constexpr Style hop{.line = Ink::Accent, .arrowAtEnd = true};

// An arrow that arches over the stretch between two places on the x-axis.
void archOver(Figure& figure, double from, double to, double base, double height, Style style = hop) {
    // The arc is drawn from the starting end, at 180 degrees when going right and 0 when going
    // left, so the arrowhead falls on the place arrived at. From -3 to 2 the centre is at -0.5 and
    // the half-width is 2.5.
    const bool rightwards = to > from;
    figure.polyline(ellipticalArc({(from + to) / 2, base}, {std::abs(to - from) / 2, height},
                                  rightwards ? 180 : 0, rightwards ? 0 : 180),
                    style);
}

Figure subtractingANegative() {
    // One sum feeds both the label and the spoken description, so they cannot differ.
    const Markup sum = "$-3 - (-5) = -3 + 5 = 2$";
    Figure line(
        fmt::format("A number line from minus 4 to 3, with a jump of 5 to the right, from minus 3 to 2: {}",
                    spokenText(sum)));
    line.pixelsPerUnit(36).line({-4.5, 0}, {3.5, 0});
    for (int value = -4; value <= 3; ++value) {
        line.mark({value, 0}, {{0, -5}, {0, 5}});
        Label& number = line.label({value, 0}, value, towards::bottom);
        number.gap = 10;
        number.onScale = true;
    }
    archOver(line, -3, 2, 0.2, 1);
    // The arch starts 0.2 up and rises by 1, so its top is at (-0.5, 1.2), where the sum is
    // placed.
    line.label({-0.5, 1.2}, sum, towards::top, Ink::Accent);
    return line;
}

Figure sharedPrimes() {
    Figure venn(
        "Overlapping circles: 120 and 28 share the primes 2 and 2; 120 also has 2, 3 and 5, and 28 has 7");
    venn.pixelsPerUnit(74);
    // The circles have radius 1 and centres 1.1 apart, so they overlap from x = -0.45 to 0.45. The
    // second fill is see-through, which lets the first show in the overlap.
    venn.circle({-0.55, 0}, 1, style::shaded).circle({0.55, 0}, 1, {.fill = Ink::Yellow, .fillOpacity = 0.2});
    venn.label({-0.55, 1}, "**120**", towards::top);
    venn.label({0.55, 1}, "**28**", towards::top);
    // The primes in the left circle multiply to 2 * 3 * 5 * 2 * 2 = 120 and those in the right to
    // 2 * 2 * 7 = 28. The shared pair, at x = 0, must be listed twice because both numbers contain
    // 2 twice.
    for (const auto& [at, prime] : {std::pair(Point(-0.85, 0.45), 2),
                                    {{-1.1, 0}, 3},
                                    {{-0.85, -0.45}, 5},
                                    {{0, 0.25}, 2},
                                    {{0, -0.25}, 2},
                                    {{1, 0}, 7}}) {
        venn.label(at, fmt::format("${}$", prime));
    }
    return venn;
}

// The digits of a number, with a hop for each place between its own point and the point of standard form.
Figure movingPoint(std::string_view digits, int ownPoint, int standardPoint, const char* caption) {
    Figure figure(
        fmt::format("Counting places along the digits {}: {}", fmt::join(digits, ", "), spokenText(caption)));
    figure.pixelsPerUnit(26).caption = caption;
    // A digit fills one unit and is centred in it, so a point at x = n comes after n digits.
    for (int place = 0; place < std::ssize(digits); ++place)
        figure.label({place + 0.5, 0}, fmt::format("**${}$**", digits[place]));
    figure.dot({ownPoint, -0.18}, 2.2).dot({standardPoint, -0.18}, 3, style::solid(Ink::Accent));
    // Hops go from the standard point to the number's own point. For 635000 they run from 1 to 6,
    // five to the right for 10^5; for 0.00072 from 5 to 1, four to the left for 10^-4. If the
    // points were equal there would be no hops.
    const int step = ownPoint > standardPoint ? 1 : -1;
    for (int place = standardPoint; place != ownPoint; place += step)
        archOver(figure, place, place + step, 0.4, 0.5,
                 place + step == ownPoint ? hop : Style{.line = Ink::Accent});
    return figure;
}

// A stretch of neighbouring cells in one colour. The name is written above the stretch and can be
// left out.
struct Run {
    int cells;
    Ink ink;
    Markup name = {};
};

// A bar of equal cells, one unit high, in runs of different colours.
void addBar(Figure& figure, Point start, double cellWidth, const std::vector<Run>& runs,
            const Markup& inEach = {}) {
    for (const Run& run : runs) {
        // The name is placed before the cells are drawn, because the loop moves start along. In
        // the paint bar, red is named at x = 1, then blue starts at 2 and is named at 3.5. Start
        // is a copy, so the caller's point stays put.
        figure.label(start + Point(run.cells * cellWidth / 2, 1), run.name, towards::top);
        for (int cell = 0; cell < run.cells; ++cell, start.x += cellWidth) {
            figure.rectangle(start, start + Point(cellWidth, 1),
                             {.fill = run.ink, .fillOpacity = 0.25, .width = 1.3});
            figure.label(start + Point(cellWidth / 2, 0.5), inEach);
        }
    }
}

Figure sharedPaint() {
    Figure bar("A bar of 45 litres in nine equal parts of 5 litres: two red, three blue and four yellow");
    bar.pixelsPerUnit(36);
    // Nine cells of 5 litres make the 45, shared as 10, 15 and 20.
    addBar(bar, {}, 1, {{2, Ink::Red, "red"}, {3, Ink::Blue, "blue"}, {4, Ink::Yellow, "yellow"}}, 5);
    labelLength(bar, {0, 0}, {9, 0}, "45 litres", {4, 1});
    return bar;
}

Figure comparedFractions() {
    Figure bars("Two bars of the same length: 4 over 5 reaches further than 7 over 9");
    bars.pixelsPerUnit(30);
    // Five cells of 9 / 5 are as long as nine cells of 1, which makes the bars comparable. Four
    // fifths then reaches 7.2 and seven ninths reaches 7, a difference of 6 pixels at this scale.
    addBar(bars, {0, 1.5}, 9.0 / 5, {{4, Ink::Accent}, {1, Ink::Paper}});
    addBar(bars, {0, 0}, 1, {{7, Ink::Accent}, {2, Ink::Paper}});
    bars.label({0, 2}, "$frac(4, 5)$", towards::left);
    bars.label({0, 0.5}, "$frac(7, 9)$", towards::left);
    return bars;
}

Figure improperFraction() {
    Figure bars("Eleven ninths shaded: one whole bar and two ninths of another");
    bars.pixelsPerUnit(30).caption = "11 ninths: one whole and 2 ninths";
    // Both bars have nine cells, so a whole looks the same in each, and 9 + 2 shaded cells make
    // the eleven.
    addBar(bars, {0, 1.3}, 1, {{9, Ink::Accent}});
    addBar(bars, {0, 0}, 1, {{2, Ink::Accent}, {7, Ink::Paper}});
    return bars;
}

Figure reversePercentage() {
    Figure bar(
        "A bar of ten equal parts of 25, for the original number: 100%. Nine parts are left: 90% is left: "
        "225. "
        "One part, 10%, was taken off");
    bar.pixelsPerUnit(34);
    // Nine parts are worth 225, so one is 225 / 9 = 25 and all ten are 250, the number the reader
    // has to find.
    addBar(bar, {}, 1, {{9, Ink::Accent, "90% is left: 225"}, {1, Ink::Paper, "10%"}}, 25);
    labelLength(bar, {0, 0}, {10, 0}, "the original number: 100%", {5, 1});
    return bar;
}

}  // namespace

NotesFigures numberFigures() {
    return {
        {"subtractingANegative", subtractingANegative},
        {"treeOf140",
         [] {
             // The first list holds the numbers that are split, the second the primes at the ends:
             // 140 = 2 * 70, 70 = 2 * 35 and 35 = 5 * 7.
             return factorTree({140, 70, 35}, {2, 2, 5, 7}, 17);
         }},
        {"sharedPrimes", sharedPrimes},
        {"largeInStandardForm", [] { return movingPoint("635000", 6, 1, "$635000 = 6.35 * 10^5$"); }},
        {"smallInStandardForm", [] { return movingPoint("000072", 1, 5, "$0.00072 = 7.2 * 10^-4$"); }},
        {"sharedPaint", sharedPaint},
        {"comparedFractions", comparedFractions},
        {"improperFraction", improperFraction},
        {"reversePercentage", reversePercentage},
    };
}

}  // namespace tickmark
