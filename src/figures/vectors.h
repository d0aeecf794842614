// Diagrams for vector geometry.
#pragma once

#include <string_view>

#include "sheet/figure.h"

namespace tickmark {

// Equal parallelograms, with a letter at each corner: rows of letters from the top, such as {"ABC", "DEF"}.
// From the first letter, one vector is arrowed along the row and the other down to the next row.
Figure vectorLattice(const std::vector<std::string_view>& rows, char along, char down);

}  // namespace tickmark
