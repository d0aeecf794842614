// The graphs of proportion and of waves.
#pragma once

#include "figures/graph.h"

namespace tickmark {

using Function = std::function<double(double)>;

// The shape of y ∝ x to some power, on axes without scales.
Figure proportionGraph(double power, Point pixels);

// y = a cos(bx + p) + q, with x in degrees.
Function cosineWave(double a, double b, double p, double q);
// One turn across, and from −3 to 3 upwards.
Graph degreesPlane(std::string description, Point pixels);
// What a screen reader needs in place of the picture: "1, 0, -1, 0, 1".
std::string heightsAtRightAngles(const Function& wave);

}  // namespace tickmark
