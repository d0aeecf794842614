// The words of a page may name only the points that its figures letter.
#pragma once

#include "inspect/sweep.h"

namespace tickmark::inspect {

// Each point that the sheet's words name, as in "$O$ marks the centre", "angle $AGE$" or "the point $A$", is
// lettered on one of its figures, its options' pictures or its films. A capital that the words use as a
// quantity, as in "the points, $P$, that they scored", names no point. So too each small letter that they
// call an angle, a side or a length, as "the angle $x$", is marked on a figure, as in "x°".
Faults unletteredPoints(const Sheet& sheet);
// The same of a notes panel, whose cards each mark the angles and lengths that their own words name.
Faults unletteredPointsByCard(const Sheet& notes);

}  // namespace tickmark::inspect
