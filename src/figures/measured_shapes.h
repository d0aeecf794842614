// Flat shapes that carry their measurements.
#pragma once

#include <optional>

#include "sheet/figure.h"

namespace tickmark {

// "7cm", and "40°".
Markup inCm(const Markup& length);
Markup centimetres(double length);
Markup inDegrees(const Markup& angle);

// A dashed line from a point to its foot on a base, which runs on to the third point, with the right angle
// marked. The label stands on the side of that third point, nearer the foot, where a shape has most room;
// or across the height from it. It stands so far up the height, where that is given.
void markHeight(Figure& figure, Point top, Point foot, Point onTheBase, Markup text, bool labelAcross = false,
                double rightAngleSide = 10, std::optional<double> labelAt = {});
// A line from the centre, or right across through it; the diameter's label, if any, over its middle.
void markRadius(Figure& figure, Point centre, Point end, Markup text, Point side = towards::top);
void markDiameter(Figure& figure, Point from, Point to, Markup text);

// Drawn to scale from their lengths in centimetres, at so many pixels a centimetre where several share a
// scale (see atOneScale). The sloping side is the left one, and must be longer than the height. At a shared
// scale that leaves the height's label no room beside it, an arrow beside the shape gives the height.
Figure measuredTriangle(double base, double height, double slope, double pixelsPerCm = 0);
Figure measuredTrapezium(double top, double base, double height, double slope, double pixelsPerCm = 0);
Figure measuredParallelogram(double base, double height, double slope, double pixelsPerCm = 0);
Figure measuredCircle(double diameter, double pixelsPerCm = 0);

// The lengths in centimetres of a shape in three pieces, one of them a semicircle, which is drawn to scale.
// The triangle's hypotenuse is the semicircle's diameter, so its two shorter sides must agree with it.
struct CompoundLengths {
    Number diameter;
    Number middle;     // the length of the rectangle, or the base of the parallelogram
    Number reach;      // how far the trapezium or the triangle reaches from its short side
    Number shortSide;  // the trapezium's or the triangle's
};
Figure semicircleRectangleTrapezium(const CompoundLengths& lengths);
Figure triangleParallelogramSemicircle(const CompoundLengths& lengths);

// Shaded within the dashed outline of its circle, at its true angle.
Figure measuredSector(Markup radius, int angle);
// The smaller segment is shaded.
Figure measuredSegment(Markup radius, int angle);

// Two points in opposite quadrants, at the ends of a circle's diameter XY, on axes without a scale.
Figure diameterOnAxes(Point x, Point y);
// B at its true bearing from A, with a north line at each. A is at the origin, and B one unit from it.
Figure bearingDiagram(int bearing);

}  // namespace tickmark
