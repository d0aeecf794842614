// Solids built from cubes, and their plans and elevations.
#pragma once

#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// How many cubes stand on each square of the floor: rows from back to front, each from left to right.
using CubeHeights = std::vector<std::vector<int>>;

// Seen from above and to the right, with an arrow that points at its front.
Figure cubeSolid(const CubeHeights& rows);
// Columns of squares of these heights, from left to right.
Figure elevationOf(const std::vector<int>& heights);

}  // namespace tickmark
