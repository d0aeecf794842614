#include "figures/cubes.h"

#include <fmt/format.h>

#include "figures/polygons.h"

namespace tickmark {
namespace {

// Seen as on isometric paper: a cube's edges are all as long as one another, and are drawn so, at 30 degrees
// either side of level and upright. A line of edges then runs straight on from cube to cube, and where one
// cube's edge meets another's corner it meets it exactly.
constexpr double cos30 = 0.8660254037844386;
constexpr Point across{cos30, -0.5};
constexpr Point upwards{0, 1};
constexpr Point back{cos30, 0.5};
constexpr double frontShade = 0.42;

// Opaque, so that it hides what was drawn before.
void drawFace(Figure& figure, Point corner, Point edge, Point otherEdge, double shade) {
    const Outline face{corner, corner + edge, corner + edge + otherEdge, corner + otherEdge};
    figure.polygon(face, style::solid(Ink::Paper));
    figure.polygon(face, {.fill = Ink::Accent, .fillOpacity = shade});
}

void drawCube(Figure& figure, Point corner) {
    drawFace(figure, corner, across, upwards, frontShade);
    drawFace(figure, corner + across, back, upwards, 0.2);
    drawFace(figure, corner + upwards, across, back, 0.06);
}

}  // namespace

Figure cubeSolid(const CubeHeights& rows) {
    Figure solid(
        "A solid made of cubes, with an arrow marked Front pointing at its front. Row by row, how many cubes "
        "high its columns stand, from left to right");
    Point rowStart;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::vector<int>& row = rows[index];
        const char* place = index == 0 ? "Back row" : index + 1 == rows.size() ? "Front row" : "Next row";
        solid.describe(fmt::format("{}: {}", place, fmt::join(row, ", ")));
        rowStart = rowStart - back;
        Point floor = rowStart;
        for (const int height : row) {
            for (int level = 0; level < height; ++level) drawCube(solid, floor + upwards * level);
            floor = floor + across;
        }
    }
    const Point tip = rowStart + across * (static_cast<double>(rows.back().size()) / 2) - back * 0.5;
    const Point tail = tip - back * 1.5;
    solid.line(tail, tip, {.width = 3, .arrowAtEnd = true}).label(tail, "Front", towards::left);
    return solid;
}

Figure elevationOf(const std::vector<int>& heights) {
    Figure view(fmt::format("Columns of squares, {} high from left to right", fmt::join(heights, ", ")));
    Point foot;
    for (const int height : heights) {
        for (int level = 0; level < height; ++level)
            drawFace(view, foot + upwards * level, towards::right, upwards, frontShade);
        foot = foot + towards::right;
    }
    return view;
}

}  // namespace tickmark
