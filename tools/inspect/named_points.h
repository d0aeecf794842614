// The words of a page may name only the points that its figures letter.
#pragma once

#include "inspect/sweep.h"

namespace tickmark::inspect {

// Each point that the sheet's words name, as in "$O$ marks the centre", "angle $AGE$" or "the point $A$", is
// lettered on one of its figures, its options' pictures or its films. A capital that the words use as a
// quantity, as in "the points, $P$, that they scored", names no point.
Faults unletteredPoints(const Sheet& sheet);

}  // namespace tickmark::inspect
