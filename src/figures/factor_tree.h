#pragma once

#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// A tree that splits off one ringed prime at each step, so there is one more prime than there are numbers to
// split. Its coordinates are pixels from the number at the top.
Figure factorTree(const std::vector<Markup>& toSplit, const std::vector<Markup>& primes, double ringRadius);

}  // namespace tickmark
