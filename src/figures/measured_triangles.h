// Triangles for Pythagoras' theorem and trigonometry.
#pragma once

#include <array>

#include "sheet/figure.h"

namespace tickmark {

// A side or an angle that is left empty is not marked.
struct TriangleLabels {
    std::array<std::string, 3> corners = {};  // letters; anticlockwise from the top
    std::array<Markup, 3> sides = {};         // each opposite its corner
    std::array<Markup, 3> angles = {};
};

// The right angle is at the second corner, so the sides are the base, the hypotenuse and the upright. The
// angle at the third corner is followed as far as leaves room for the labels.
Figure rightAngledTriangle(const TriangleLabels& labels, double baseAngle);
// Its three angles are acute, and the one at the top is the largest. It is not drawn accurately.
Figure scaleneTriangle(const TriangleLabels& labels);
// Drawn to scale from its angles, in degrees, at the left and the right of its base; or, where one of its
// angles is too sharp to label, with its angles in their order but nearer to one another, and said to be not
// drawn accurately.
Figure triangleWithAngles(const TriangleLabels& labels, double leftAngle, double rightAngle);

}  // namespace tickmark
