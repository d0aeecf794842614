// Solids that carry their measurements, drawn to scale from their lengths in centimetres.
#pragma once

#include <string_view>

#include "sheet/figure.h"

namespace tickmark {

// Puts a name over a solid. Most are equally tall, so their names line up in a row.
Figure named(Figure solid, std::string_view name);

Figure measuredCuboid(double width, double depth, double height);
// ABCD is the top and EFGH the base, with A over E. The path through the lettered corners is picked out, such
// as "AG"; one of three corners is an angle, and is marked as one. It has a fixed shape, so it is not drawn
// accurately.
Figure letteredCuboid(Markup width, Markup depth, Markup height, std::string_view path);
// Its ends are isosceles triangles. An end too small beside its length to hold its labels is drawn out of
// scale, and the figure says so.
Figure measuredPrism(double base, double height, double slope, double length);
Figure measuredCylinder(double diameter, double height);
Figure coneWithHeight(double diameter, double height);
// The slant must be longer than the radius.
Figure coneWithSlant(double diameter, double slant);
Figure measuredSphere(double radius);
Figure measuredPyramid(double baseArea, double height);
// Both heights are measured down from the apex of the whole cone.
Figure measuredFrustum(double baseRadius, double wholeHeight, double tipHeight);

}  // namespace tickmark
