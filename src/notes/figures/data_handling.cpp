/*
 * Draws the probability and statistics figures of the notes and lists them by name. An entry pairs
 * its name with a function, so a picture is built when that function is called and not when the
 * list is made. Charts start as a Graph with axes, take their points, lines and spoken description
 * in the units of those axes, and go back as a Figure. Numbers typed into descriptions and labels
 * repeat the plotted ones, so the two have to change together.
 */
#include "figures/charts.h"
#include "figures/tallies.h"
#include "notes/figures/captions.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

Figure probabilityScale() {
    Figure scale(
        "The probability scale, from impossible at 0 to certain at 1, with unlikely at 1 over 4, even at 1 "
        "over 2 and likely at 3 over 4");
    // One unit is a quarter of the scale, so probability 1 stands at x = 4 and even, 1 over 2, at
    // x = 2.
    scale.stretch(560, 1).line({0, 0}, {4, 0}, style::curve);
    const std::array words{"Impossible", "Unlikely", "Even", "Likely", "Certain"};
    const std::array values{"$0$", "$frac(1, 4)$", "$frac(1, 2)$", "$frac(3, 4)$", "$1$"};
    for (int place = 0; place < 5; ++place) {
        scale.mark({place, 0}, {{0, -6}, {0, 6}}, style::curve);
        scale.label({place, 0}, words[place], towards::top).gap = 12;
        // The whole numbers at places 0 and 4 get a gap of 20 and the fractions between them 12.
        scale.label({place, 0}, values[place], towards::bottom).gap = place % 4 == 0 ? 20 : 12;
    }
    return scale;
}

// The name serves as both the caption and the end of the spoken title. Heights must lie between 0
// and 9 to stay on the axes.
Figure correlation(const char* name, const std::vector<double>& heights) {
    Graph graph = Graph::chart(fmt::format("Points with {}", name), {0, 9, 0, 0}, {0, 9, 0, 0}, {170, 110});
    // Points are spaced one apart from x = 1, so eight heights fill 1 to 8 and leave a unit free
    // at either end.
    for (std::size_t index = 0; index < heights.size(); ++index) graph.dot({index + 1, heights[index]}, 3.5);
    graph.caption = name;
    return graph;
}

// The point has to lie on the drawn line already, as nothing here moves it there. The colour is
// passed twice, as a word for the description and as ink for the line, and the two must agree.
void readOff(Graph& graph, Point onTheLine, std::string_view colour, Ink ink = Ink::Red) {
    graph.polyline({{onTheLine.x, 0}, onTheLine, {0, onTheLine.y}}, {.line = ink, .dashed = true});
    graph.describe(fmt::format("A dashed {} line joins {} across the bottom, the point {} and {} up the side",
                               colour, onTheLine.x, coordinatesInWords(onTheLine), onTheLine.y));
}

Figure revisionScatter() {
    Graph graph =
        Graph::chart("Test marks rising with hours of revision, with a line of best fit and one outlier",
                     {0, 10, 2, 1, "Hours of revision"}, {0, 80, 20, 10, "Mark"}, {270, 200});
    for (const Point point :
         {Point(1, 28), {2, 27}, {3, 38}, {4, 37}, {5, 44}, {7, 52}, {8, 63}, {9, 63}, {8, 18}})
        graph.dot(point, 3.5);
    // The line climbs 45 marks over 9 hours, 5 marks an hour. At 6 hours it is at 22.5 + 5.5 * 5 =
    // 50, the point read off below. At 8 hours it is at 60, far above the outlier's 18.
    graph.line({0.5, 22.5}, {9.5, 67.5}, style::curve);
    graph.describe("The line of best fit runs from (0.5, 22.5) to (9.5, 67.5)");
    readOff(graph, {6, 50}, "red");
    graph.label({8, 18}, "outlier", towards::top);
    return graph;
}

Figure parcelPolygon() {
    Graph graph = Graph::chart("A frequency polygon with three points", {0, 60, 10, 5, "Mass (kg)"},
                               {0, 6, 1, 1, "Frequency"}, {240, 150});
    joinPoints(graph, {{5, 2}, {20, 5}, {45, 4}});
    return graph;
}

Figure journeyGraph() {
    Graph graph =
        Graph::chart("A cumulative frequency graph, with lines drawn to read the quartiles and a count",
                     {0, 50, 10, 5, "Time (minutes)"}, {0, 20, 5, 1, "Cumulative frequency"}, {260, 220});
    joinPoints(graph, {{10, 0}, {20, 3}, {30, 7}, {40, 17}, {50, 19}});
    // These points sit on the straight joins: 25 is halfway from (20, 3) to (30, 7), giving 5; 38
    // is eight tenths of the way from 7 to 17, giving 15; and 35 is halfway, giving 12. Moving a
    // plotted point means working them out again.
    readOff(graph, {25, 5}, "red");
    readOff(graph, {38, 15}, "red");
    readOff(graph, {35, 12}, "green", Ink::Green);
    return graph;
}

Figure labelledBoxPlot() {
    Figure plot = boxPlot({4, 10, 16, 22, 30}, {0, 32, 2, 2}, {620, 76});
    plot.describe(
        "Above the plot, from left to right: lowest, lower quartile, median, upper quartile, highest");
    // One entry has to spell out its type, because bare braces give the compiler nothing to deduce
    // from. The values repeat the five given to the box plot, so that the names stand over the
    // right places.
    for (const auto& [value, name] : {std::pair(4, "lowest"),
                                      {10, "lower quartile"},
                                      {16, "median"},
                                      {22, "upper quartile"},
                                      {30, "highest"}}) {
        plot.label({value, 4}, name, towards::top, Ink::Accent);
    }
    return plot;
}

Figure boundsLine() {
    Figure line(
        "A number line from 6 to 8: the values that round to 7 run from the lower bound, 6.5, up to the "
        "upper bound, 7.5");
    // The line runs 0.2 past the marks at 6 and 8, so it does not seem to stop there.
    line.stretch(440, 1).line({5.8, 0}, {8.2, 0});
    // The label takes the Number itself, while the position needs a double.
    for (const Number& value : {6_n, 6.5_n, 7_n, 7.5_n, 8_n}) {
        line.mark({value.toDouble(), 0}, {{0, -5}, {0, 5}});
        line.label({value.toDouble(), 0}, value, towards::bottom).gap = 10;
    }
    // Drawn after the thin line, so the thick stretch from 6.5 to 7.5 lies over it.
    line.line({6.5, 0}, {7.5, 0}, {.line = Ink::Accent, .width = 5});
    line.label({6.5, 0}, "lower bound", towards::top, Ink::Accent).gap = 10;
    line.label({7.5, 0}, "upper bound", towards::top, Ink::Accent).gap = 10;
    return line;
}

Figure stemAndLeaves() {
    Figure diagram("Stem 0 has leaves 6 and 9; stem 1 has 2 and 4; stem 2 has 0, 0 and 3");
    // The upright line at x = 0.7 parts the stems at 0 from the leaves, which start at 1.4. It
    // reaches half a row beyond the first and last rows, at 0 and -2.
    diagram.pixelsPerUnit(28).line({0.7, 0.5}, {0.7, -2.5}).caption = "Key: 1 | 2 means 12";
    const std::array<std::vector<int>, 3> leaves{{{6, 9}, {2, 4}, {0, 0, 3}}};
    // Rows go down as the stem grows, hence the minus signs. The last leaf of stem 2 is at (1.4 +
    // 2, -2) and stands for 23.
    for (int stem = 0; stem < 3; ++stem) {
        diagram.label({0, -stem}, fmt::format("${}$", stem));
        for (std::size_t place = 0; place < leaves[stem].size(); ++place) {
            diagram.label({1.4 + place, -stem}, fmt::format("${}$", leaves[stem][place]));
        }
    }
    return diagram;
}

Figure petsPieChart() {
    Figure pie("A pie chart of pets: Dog 160 degrees, Cat 120 degrees and Fish 80 degrees");
    pie.fit(180, 180);
    // Sectors start at the top and go clockwise, so the angle falls: Dog takes 90 to -70, Cat -70
    // to -190 and Fish -190 to -270, which is the top again. The angles must add up to 360 for the
    // circle to close.
    double start = 90;
    for (const auto& [name, angle, ink] :
         {std::tuple("Dog", 160, Ink::Accent), {"Cat", 120, Ink::Yellow}, {"Fish", 80, Ink::Red}}) {
        std::vector<Point> sector = arc({}, 1, start, start - angle);
        // A default Point is the origin, the centre of the arc. Without it the polygon would be
        // cut off by a chord.
        sector.emplace_back();
        pie.polygon(sector, {.fill = ink, .fillOpacity = 0.25});
        // The label lies on the sector's middle line, so Dog's is at 90 - 80 = 10 degrees. This
        // must come before start moves on.
        pie.label(polar(0.58, start - angle / 2.0), fmt::format("{}\n{}°", name, angle));
        start -= angle;
    }
    return pie;
}

}  // namespace

NotesFigures dataHandlingFigures() {
    return {
        {"probabilityScale", probabilityScale},
        {"spinnerTree",
         [] {
             // The first pair belongs to the first spin, and a pair follows for each of its
             // outcomes. The pairs are all the same because one spin does not affect the next.
             return probabilityTree({"First spin", "Second spin"}, {"Win", "Lose"},
                                    {"0.15", "0.85", "0.15", "0.85", "0.15", "0.85"});
         }},
        {"sweetsTree",
         [] {
             // With 5 mints among 8 sweets, taking a mint leaves 4 of 7 and taking a toffee leaves
             // 5 of 7. Each pair adds up to 1.
             return probabilityTree({"First sweet", "Second sweet"}, {"Mint", "Toffee"},
                                    {"$frac(5, 8)$", "$frac(3, 8)$", "$frac(4, 7)$", "$frac(3, 7)$",
                                     "$frac(5, 7)$", "$frac(2, 7)$"});
         }},
        {"stemAndLeaves", stemAndLeaves},
        {"positiveCorrelation",
         [] {
             return correlation("positive correlation", {1.5, 2.8, 2.6, 4.4, 4.6, 6.4, 6.5, 8});
         }},
        {"negativeCorrelation",
         [] {
             return correlation("negative correlation", {8, 6.6, 6.8, 4.8, 4.6, 3, 2.9, 1.3});
         }},
        {"noCorrelation",
         [] {
             return correlation("no correlation", {3, 7.5, 1.8, 5.2, 8, 2.4, 6, 3.6});
         }},
        {"revisionScatter", revisionScatter},
        {"parcelPolygon", parcelPolygon},
        {"journeyGraph", journeyGraph},
        {"labelledBoxPlot", labelledBoxPlot},
        {"agesHistogram",
         []() -> Figure {
             // Four boundaries make three bars, from 0 to 10, 10 to 40 and 40 to 60, so there is
             // always one height fewer. The stated return type turns the chart into a Figure.
             return histogram({0, 10, 40, 60}, {3, 2, 4}, {0, 60, 10, 10, "Age (years)"}, {0, 5}, {250, 160});
         }},
        {"boundsLine", boundsLine},
        {"tallyOfEight", [] { return captioned(tally(8, 8), "A tally of 8"); }},
        {"sixSymbols", [] { return captioned(pictogram(6, 6), "Key: one symbol = 0.5 hours"); }},
        {"fruitBarChart",
         []() -> Figure {
             return barChart({"Apple", "Pear", "Plum"}, {7, 3, 5}, "Favourite fruit",
                             {0, 8, 1, 1, "Frequency"}, {230, 180});
         }},
        {"petsPieChart", petsPieChart},
    };
}

}  // namespace tickmark
