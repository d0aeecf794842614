#pragma once

#include "sheet/figure.h"

namespace tickmark {

// A rectangle whose sides are given as expressions, and so cannot be drawn to scale, with the lengths that
// they stand for where the page fixes them, such as at the x that it asks about. It takes the room given,
// turned so that the longer side is drawn longer, or is a square where they are equal, with the words inside
// at its middle.
Figure labelledRectangle(const Markup& length, const Markup& width, Point lengths, Point pixels,
                         const Markup& inside = {});

}  // namespace tickmark
