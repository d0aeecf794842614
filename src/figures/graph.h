// Axes, grids and what is plotted on them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sheet/figure.h"

namespace tickmark {

struct Axis {
    double from;
    double to;
    double numberEvery = 1;  // 0 for an axis without a scale
    double gridEvery = 1;    // 0 for no gridlines
    Markup title = {};
    // On a plane: the numbers stand outside the grid, out of the way of a curve that keeps near the axis.
    bool numberedAtEdge = false;
    // On a chart: false for the upright axis of a diagram that has only a horizontal scale.
    bool drawn = true;
};

// "(minus 2, 3.5)", for a description.
std::string coordinatesInWords(Point point);

class Graph : public Figure {
public:
    // A chart of data: the axes run along the left and the bottom, with their titles outside.
    static Graph chart(std::string description, Axis across, Axis upwards, Point pixels);
    // A coordinate plane: arrowed axes through the origin, called x and y unless they have titles.
    static Graph plane(std::string description, Axis across, Axis upwards, Point pixels);

    // The curve y = f(x), wherever it lies on the grid, and what a reader is told of it, such as "Solid: a
    // U-shaped curve with its lowest point at (2, 4)". A curve is said after the figure's own words, before
    // its axes, unless more has been said since them.
    Graph& plot(const std::function<double(double)>& function, std::string said, Style style = style::curve);
    // The straight line through two points, from edge to edge of the grid, and what a reader is told of it.
    Graph& lineThrough(Point a, Point b, std::string said, Style style = style::curve);
    // A point plotted as a cross.
    Graph& cross(Point at, Ink ink = Ink::Accent);

private:
    Graph(std::string description, Axis across, Axis upwards, Point pixels);

    // After the figure's own words: each axis's title, range, scale and grid.
    void describeAxes(const Markup& acrossTitle, const Markup& upwardsTitle);
    void drawGrid();
    void drawScales(Point origin, bool onTheGrid);
    void drawClipped(const std::vector<Point>& points, Style style, const std::string& said);
    void sayCurve(const std::string& said);

    Axis across_;
    Axis upwards_;
    std::string axesSaid_;
};

}  // namespace tickmark
