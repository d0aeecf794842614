// Select the inequalities that describe a shaded region.
#include "figures/straight_lines.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// A region is picked from four, drawn as a shaded figure, and set beside ten inequalities of which
// the student selects those that describe it. Each region carries its own key, a list of positions
// among the options.
struct Region {
    const char* description;
    std::vector<Point> corners;
    std::vector<int> inequalities;  // no other on offer holds over the whole region
};

}  // namespace

void regionOfInequalities(Sheet& sheet, Draw& draw) {
    // The positions count from 1, so {1, 2, 5} means y <= x + 1, y >= −2 and x + y <= 3.
    // Reordering the options breaks every key. An inequality holds over one of these regions when
    // it holds at all its corners, which is how to check a new entry. Corners go round the edge in
    // order.
    const std::vector<Region> regions{
        {"A shaded triangle with corners (−3, −2), (5, −2) and (1, 2)",
         {{-3, -2}, {5, -2}, {1, 2}},
         {1, 2, 5}},
        {"A shaded rectangle with opposite corners (−1, −2) and (3, 1)",
         {{-1, -2}, {3, -2}, {3, 1}, {-1, 1}},
         {2, 3, 4, 6}},
        {"A shaded strip that runs right across the grid, through (0, −2) and (0, 1) on its edges",
         {{-6, -2}, {6, -2}, {6, 1}, {-6, 1}},
         {2, 6}},
        {"A shaded triangle with corners (1, −3), (−2, 0) and (4, 3)", {{1, -3}, {-2, 0}, {4, 3}}, {7, 8, 9}},
    };
    const Region& region = draw.oneOf(regions);

    sheet.columns({5, 4});
    // The strip's corners lie at −6 and 6, so they depend on the limits given here.
    sheet.figure(shadedRegion(region.description, region.corners, -6, 6, 408));
    sheet.nextColumn();
    sheet.text("The graph shows a shaded region and the straight lines that form its boundary.");
    sheet.hint("Points on the boundary belong to the region.");
    sheet.part(firstSkill, "Select **all** the inequalities that describe the **shaded** region.")
        .selectAll(options("inequ2button",
                           {"$y <= x + 1$", "$y >= -2$", "$x >= -1$", "$x <= 3$", "$x + y <= 3$", "$y <= 1$",
                            "$x + y >= -2$", "$y >= 2x - 5$", "$2y <= x + 2$", "$y >= x + 1$"}),
                   region.inequalities)
        .inColumns(2);
}

}  // namespace tickmark
