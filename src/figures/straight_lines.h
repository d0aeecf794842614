// Straight lines on a unit grid: two that cross, and several that bound a region.
#pragma once

#include <vector>

#include "figures/graph.h"

namespace tickmark {

struct StraightLine {
    double at(double x) const { return gradient * x + intercept; }

    int gradient;
    int intercept;
    const char* formula;  // what y equals, as maths
};

// The two sides of an equation, each labelled where it leaves the grid.
Graph crossingLines(const StraightLine& first, const StraightLine& second, double pixelsPerUnit);

// A shaded polygon on axes that both run between two numbers, with its sides produced right across the grid.
// A side that lies along the grid's left or right edge is left open: the region carries on there.
Graph shadedRegion(std::string description, const std::vector<Point>& corners, double from, double to,
                   double pixels);

}  // namespace tickmark
