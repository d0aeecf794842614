// Rows of shapes made from matchsticks, with gaps at the corners so that every match can be counted.
#pragma once

#include "sheet/figure.h"

namespace tickmark {

enum class MatchShape { Triangle, Square, House };

// Neighbours in the row share a match. The caption gives the row's place in its sequence.
Figure matchstickPattern(int place, MatchShape shape, int shapes);

}  // namespace tickmark
