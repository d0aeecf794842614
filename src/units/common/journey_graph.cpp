// A distance–time graph of a walk: the time spent resting, the faster leg, and a speed.
#include <array>

#include <fmt/ranges.h>

#include "figures/graph.h"
#include "units/common/graphs.h"

namespace tickmark {
namespace {

// One distance serves both legs, so the walk ends back at home.
struct Walk {
    int distance;
    int hoursOut;
    int hoursResting;
    int hoursBack;
};

// The hours out and back differ in each walk, so one leg is always faster. The speeds out are
// whole, 2, 3 and 3 km/h, and each walk fits axes of 8 hours and 7 km.
constexpr std::array<Walk, 3> walks{{{4, 2, 0, 4}, {6, 2, 1, 1}, {6, 2, 2, 3}}};

Figure graphOf(const Walk& walk) {
    // The time at which the way back starts: for the second walk 2 + 1 = 3, so she is home at 4.
    const int turnsBack = walk.hoursOut + walk.hoursResting;
    std::vector<Point> corners{{0, 0}, {walk.hoursOut, walk.distance}};
    // Without a rest this corner would repeat the one before it. The first walk has just (0, 0),
    // (2, 4) and (6, 0).
    if (walk.hoursResting > 0) corners.emplace_back(turnsBack, walk.distance);
    corners.emplace_back(turnsBack + walk.hoursBack, 0);

    // The description is built from the same corners as the line, so the words and the drawing
    // agree.
    std::vector<std::string> points;
    for (const Point corner : corners) points.push_back(coordinatesInWords(corner));
    const std::string description =
        fmt::format("A distance–time graph. Straight lines join these points, in hours and km: {}",
                    fmt::join(points, ", "));
    return Graph::chart(description, {0, 8, 1, 1, "Time (hours)"}, {0, 7, 1, 1, "Distance from home (km)"},
                        {376, 329})
        .polyline(corners, style::curve);
}

void journeyGraph(Sheet& sheet, Draw& draw, std::string_view boxes) {
    const Walk& walk = draw.oneOf(walks);

    sheet.text("Priya walks from her home to a lake and back. The distance–time graph shows her walk.");
    sheet.columns({8, 7});
    sheet.figure(graphOf(walk));
    sheet.nextColumn();
    sheet.part(firstSkill, "For how many hours did she stop?\nType 0 if she did not stop.")
        .answer("{} hours", box(numbered(boxes, 1), walk.hoursResting))
        .below();
    // Both legs cover the same distance, so the one with fewer hours is the faster.
    sheet.part(firstSkill, "When did she walk faster?")
        .choose(options("dtgbutton", {"On the way out", "On the way back"}),
                walk.hoursOut < walk.hoursBack ? 1 : 2)
        .revealing(Part::Reveal::Never)
        .inColumns(1);
    // Uses the way out alone, without the rest: 6 km in 2 hours is 3 km/h.
    sheet.part(secondSkill, "What was her speed on the way out?")
        .answer("{} km/h", box(numbered(boxes, 3), Number(walk.distance, walk.hoursOut)))
        .below();
}

}  // namespace

void foundationJourneyGraph(Sheet& sheet, Draw& draw) {
    journeyGraph(sheet, draw, "U2fqu15ansbox");
}

void higherJourneyGraph(Sheet& sheet, Draw& draw) {
    journeyGraph(sheet, draw, "U2qu13ansbox");
}

}  // namespace tickmark
