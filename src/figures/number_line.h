// Inequalities drawn on a number line.
#pragma once

#include <optional>

#include "sheet/figure.h"

namespace tickmark {

// Where a range stops: drawn as a filled circle if that number is included, and an open one if not.
struct Bound {
    int at;
    bool included;
};

// The whole numbers from first to last, under a range that runs on for ever where it has no bound.
Figure rangeOnNumberLine(int first, int last, std::optional<Bound> lower, std::optional<Bound> upper);

}  // namespace tickmark
