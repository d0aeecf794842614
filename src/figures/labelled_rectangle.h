#pragma once

#include "sheet/figure.h"

namespace tickmark {

// A rectangle whose sides are given as expressions, and so cannot be drawn to scale.
Figure labelledRectangle(const Markup& length, const Markup& width, Point pixels, const Markup& inside = {});

}  // namespace tickmark
