// A screen reader says a figure's description in place of the picture, so that must hold what the picture
// gives.
#pragma once

#include "inspect/sweep.h"
#include "sheet/figure.h"

namespace tickmark::inspect {

// Each label of the figure, said aloud, is in its description, unless it holds a box or is a number of a
// scale (the description gives the scale's range). The description reads aloud: no sign that a reader may
// skip.
Faults descriptionFaults(const Figure& figure);
// The same for every figure of a sheet, options' pictures and the first and last frames of films too.
Faults descriptionFaults(const Sheet& sheet);

}  // namespace tickmark::inspect
