// Solids that carry their measurements, drawn to scale from their lengths in centimetres, at so many pixels
// a centimetre where several share a scale (see atOneScale).
#pragma once

#include <string_view>

#include "sheet/figure.h"

namespace tickmark {

// Puts a name over a solid. Most are equally tall, so their names line up in a row.
Figure named(Figure solid, std::string_view name);

Figure measuredCuboid(double width, double depth, double height, double pixelsPerCm = 0);
// ABCD is the top and EFGH the base, with A over E, with its lengths in centimetres. The path through the
// lettered corners is picked out, such as "AG"; one of three corners is an angle, and is marked as one. Its
// edges keep the order of their lengths, but not their scale, so the page that shows it says that it is not
// drawn accurately.
Figure letteredCuboid(double width, double depth, double height, std::string_view path);
// Its ends are isosceles triangles. An end too small beside its length to hold its labels is drawn out of
// scale, and the figure says so.
Figure measuredPrism(double base, double height, double slope, double length, double pixelsPerCm = 0);
Figure measuredCylinder(double diameter, double height, double pixelsPerCm = 0);
Figure coneWithHeight(double diameter, double height, double pixelsPerCm = 0);
// The slant must be longer than the radius.
Figure coneWithSlant(double diameter, double slant, double pixelsPerCm = 0);
Figure measuredSphere(double radius, double pixelsPerCm = 0);
Figure measuredPyramid(double baseArea, double height, double pixelsPerCm = 0);
// Both heights are measured down from the apex of the whole cone.
Figure measuredFrustum(double baseRadius, double wholeHeight, double tipHeight);

}  // namespace tickmark
