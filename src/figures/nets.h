// Nets that really fold. Each is described by its faces, without naming its solid.
#pragma once

#include "sheet/figure.h"

namespace tickmark {

Figure triangularPrismNet();
Figure cylinderNet();
Figure cubeNet();
Figure squarePyramidNet();

}  // namespace tickmark
