/*
 * Draws the figures of the angle notes and lists them by name. The polygon and the parallel lines
 * are drawn here, the parts of a circle grow from one shared circle of radius 1, and the circle
 * theorems come from ready builders given only their angles. Directions are in degrees.
 */
#include "figures/angle_facts.h"
#include "figures/geometry.h"
#include "figures/polygons.h"
#include "notes/figures/captions.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

Figure polygonAngles() {
    Figure figure(
        "A pentagon cut into three triangles, with an interior angle and the exterior angle beside it");
    const Outline corners = regularPolygon(5);
    // A point on the base carried on past its corner, so the interior and exterior angles there
    // make a straight line: 108 and 72 degrees.
    const Point beyond = corners[1] + Point(1, 0);
    figure.fit(220, 150).polygon(corners, {.fill = Ink::Accent, .fillOpacity = 0.06});
    // Both diagonals start from corners[2], which makes three triangles: 3 × 180 = 540 degrees, or
    // 108 at each of the five corners.
    figure.line(corners[4], corners[2], style::dashed).line(corners[0], corners[2], style::dashed);
    figure.line(corners[1], beyond);
    markAngle(figure, corners[0], corners[1], corners[2], {}, Ink::Blue);
    markAngle(figure, beyond, corners[1], corners[2], {}, Ink::Red);
    // Inside the shape by its arc, low along the base, under the diagonal that cuts that corner off.
    figure.label(corners[1], "interior", polar(1, 165), Ink::Blue).gap = 16;
    figure.label(corners[1], "exterior", {1, 0.3}, Ink::Red).gap = 24;
    return figure;
}

// The angles are numbered clockwise from above on the right, 0 to 3 at the upper crossing and 4 to
// 7 at the lower. So 2 and 4 are alternate, 0 and 4 corresponding, and 1 and 4 co-interior.
Figure anglePair(int upper, int lower, const char* name, const char* fact) {
    ParallelLines lines(fmt::format("A pair of {} angles on parallel lines", name), 60);
    lines.mark(upper, {});
    lines.mark(lower, {});
    return captioned(lines.figure.fit(190, 120), fmt::format("**{}** angles\n{}", name, fact));
}

Figure parallelExample() {
    ParallelLines lines(
        "Parallel lines. At the upper crossing 112 degrees is below on the left. At the lower crossing p is "
        "above "
        "on the right and q is below on the right",
        112);
    // p is alternate to the given angle, so it is 112 degrees too; q lies beside p on a straight
    // line, so it is 180 - 112 = 68.
    lines.mark(2, "112°", Ink::Blue);
    lines.mark(4, "$p$");
    lines.mark(5, "$q$", Ink::Red);
    return lines.figure.fit(270, 190);
}

// The muted circle that each part is then drawn over in the accent colour. Its centre is the
// origin and its radius 1, so polar(1, angle) is a point on it.
Figure circlePart(const char* name) {
    Figure figure(fmt::format("A circle with a {} picked out", name));
    figure.pixelsPerUnit(44).include({0, -1.05}).circle({0, 0}, 1, {.line = Ink::Muted, .width = 1.3});
    return captioned(figure.dot({0, 0}, 2.5), fmt::format("**{}**", name));
}

Figure circleLine(const char* name, Point from, Point to) {
    return circlePart(name).line(from, to, {.line = Ink::Accent, .width = 2.6});
}

// The edge is taken by value, so the corners are added to a copy. Without corners the polygon
// closes straight from the arc's end to its start, which makes a segment.
Figure circleRegion(const char* name, Outline edge, const Outline& corners = {}) {
    edge.insert(edge.end(), corners.begin(), corners.end());
    return circlePart(name).polygon(
        edge, {.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.3, .width = 2});
}

}  // namespace

// The lambdas fix the arguments, since an entry's function is called with none. A diameter's two
// ends must be 180 degrees apart, as 200 and 20 are, or it would miss the centre.
NotesFigures angleFigures() {
    return {
        {"polygonAngles", polygonAngles},
        {"alternateAngles", [] { return anglePair(2, 4, "Alternate", "are equal"); }},
        {"correspondingAngles", [] { return anglePair(0, 4, "Corresponding", "are equal"); }},
        {"coInteriorAngles", [] { return anglePair(1, 4, "Co-interior", "add up to 180°"); }},
        {"parallelExample", parallelExample},
        {"radius",
         [] {
             return circleLine("Radius", {0, 0}, polar(1, 35));
         }},
        {"diameter", [] { return circleLine("Diameter", polar(1, 200), polar(1, 20)); }},
        {"chord", [] { return circleLine("Chord", polar(1, 160), polar(1, 45)); }},
        {"tangent",
         [] {
             // At the height −1 the line touches the circle at (0, −1) alone.
             return circleLine("Tangent", {-1.1, -1}, {1.1, -1});
         }},
        {"sector",
         [] {
             // Adding the centre after the arc closes the shape along two radii.
             return circleRegion("Sector", arc({}, 1, 20, 95), {{0, 0}});
         }},
        {"segment", [] { return circleRegion("Segment", arc({}, 1, 35, 165)); }},
        {"sameSegment", [] { return sameSegmentFigure(42); }},
        {"angleAtCentre", [] { return angleAtCentreFigure(55); }},
        {"alternateSegment", [] { return alternateSegmentFigure(57, 66); }},
        {"twoTangents", [] { return twoTangentsFigure(58); }},
        {"angleInSemicircle", [] { return semicircleFigure(34); }},
    };
}

}  // namespace tickmark
