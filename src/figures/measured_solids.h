// Solids that carry their measurements. Each has a fixed shape, so none is drawn accurately.
#pragma once

#include <string_view>

#include "sheet/figure.h"

namespace tickmark {

// Puts a name over a solid. Most are equally tall, so their names line up in a row.
Figure named(Figure solid, std::string_view name);

Figure measuredCuboid(Markup width, Markup depth, Markup height);
// ABCD is the top and EFGH the base, with A over E. The path through the lettered corners is picked out, such
// as "AG"; one of three corners is an angle, and is marked as one.
Figure letteredCuboid(Markup width, Markup depth, Markup height, std::string_view path);
// Its ends are isosceles triangles.
Figure measuredPrism(Markup base, Markup height, Markup slope, Markup length);
Figure measuredCylinder(Markup diameter, Markup height);
Figure coneWithHeight(Markup diameter, Markup height);
Figure coneWithSlant(Markup diameter, Markup slant);
Figure measuredSphere(Markup radius);
Figure measuredPyramid(Markup baseArea, Markup height);
// Both heights are measured down from the apex of the whole cone.
Figure measuredFrustum(Markup baseRadius, Markup wholeHeight, Markup tipHeight);

}  // namespace tickmark
