// Pictures of a count. Each keeps room for the most that it may have to show, so that a table stays still.
#pragma once

#include "sheet/figure.h"

namespace tickmark {

// Strokes in gates of five.
Figure tally(int count, int most);
// A row of discs.
Figure pictogram(int count, int most);

}  // namespace tickmark
