// The marks of a geometry textbook. They keep their size whatever the figure's scale, which must be the same
// on both axes.
#pragma once

#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// The angle at a vertex between two arms, each given by a point on it; the label keeps between the arms.
void markAngle(Figure& figure, Point arm, Point vertex, Point otherArm, Markup text = {},
               Ink ink = Ink::Accent);
void markReflexAngle(Figure& figure, Point arm, Point vertex, Point otherArm, Markup text = {},
                     Ink ink = Ink::Accent);
// The angle turned anticlockwise from one direction to the other, in degrees.
void markTurn(Figure& figure, Point vertex, double from, double to, Markup text = {}, Ink ink = Ink::Accent);
// Its sides are so many pixels long: fewer where the room between the arms is short.
void markRightAngle(Figure& figure, Point arm, Point vertex, Point otherArm, double side = 10);
// Dashes across equal sides, and arrowheads along parallel ones: at the middle of the stretch given, or where
// it is clearer of the lines and marks already drawn.
void markEqual(Figure& figure, Point from, Point to, int dashes = 1);
void markParallel(Figure& figure, Point from, Point to, int arrowheads = 1);

// How far a point is from the nearest point of a segment.
double distanceTo(Point point, Point from, Point to);

// Beside the middle of a side, away from a point inside the shape. The label gives the side's length, where
// it is a length; one seen running back, and so drawn shorter, is told the length that it stands for.
Label& labelSide(Figure& figure, Point from, Point to, Markup text, Point inside);
// As labelSide, with a double arrow to show just what is measured.
Label& labelLength(Figure& figure, Point from, Point to, Markup text, Point inside, double offset = 12);
// An arrow clear of the shape, with a guide to each end from the point that it is level with.
void labelAcross(Figure& figure, Point from, Point to, Point arrowFrom, Point arrowTo, Markup text);
// An upright arrow at x, level with a top and a bottom.
void labelHeight(Figure& figure, Point top, Point bottom, double x, Markup text);
// Each name outside its corner of a convex polygon.
void labelCorners(Figure& figure, const std::vector<Point>& corners, const std::vector<Markup>& names);

Point centroid(const std::vector<Point>& points);
Point rotated(Point point, double degrees, Point centre = {});
// Where the line through a and b meets the line through c and d.
Point intersection(Point a, Point b, Point c, Point d);

}  // namespace tickmark
