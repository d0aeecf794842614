// The diagrams of statistics and probability.
#pragma once

#include <array>
#include <vector>

#include "figures/graph.h"

namespace tickmark {

// Two stages, each with the same two outcomes. The branches are listed top to bottom, the first stage first.
Figure probabilityTree(std::array<Markup, 2> stages, std::array<Markup, 2> outcomes,
                       std::array<Markup, 6> branches, Point pixels = {266, 208});

// The five values run from the lowest to the highest.
Figure boxPlot(const std::array<int, 5>& values, const Axis& scale, Point pixels);

Graph barChart(const std::vector<Markup>& categories, const std::vector<int>& counts, Markup title,
               Axis upwards, Point pixels);

// Bar k runs from bound k to the next.
Graph histogram(const std::vector<int>& bounds, const std::vector<double>& densities, Axis across,
                Axis upwards, Point pixels);

// Two series differ in marker and line as well as in colour, and both show where they share a point.
enum class Series { First, Second };
void joinPoints(Graph& graph, const std::vector<Point>& points, Series series = Series::First);
void addLegend(Graph& graph, Point at, Series series, Markup name);

}  // namespace tickmark
