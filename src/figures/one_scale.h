// Figures side by side that are measured in one unit, such as shapes whose areas are asked for.
#pragma once

#include <functional>
#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// A student who compares them takes a longer side to be a longer length, so they are drawn at one scale:
// the largest at which each keeps to the height that it asks for, and all keep to the widths that they ask
// for together. `draw` draws the row at a scale in pixels for each unit, or at 0 each at a scale of its own.
// Where one would then be too small to hold its marks and labels, or declines the scale as too small for
// them, each keeps its own. A figure that is not drawn accurately, or not fitted to room of its own, keeps
// its own size and is not compared.
std::vector<Figure> atOneScale(const std::function<std::vector<Figure>(double pixelsPerUnit)>& draw);

// Sets a figure at the scale given, where it is not 0, as one of a row drawn at one scale; else as large as
// fits in the room. Gives the pixels for each unit, for marks that depend on them.
double scaleWithin(Figure& figure, Point room, double pixelsPerUnit);

}  // namespace tickmark
