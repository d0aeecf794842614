// Figures side by side that are measured in one unit, such as shapes whose areas are asked for.
#pragma once

#include <functional>
#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// How the figures of a row share the width: evenly spread across it, so that a narrow one leaves room for a
// wide one, or each in a column of its own, whose width it keeps to.
enum class Room { Shared, OwnColumns };

// Smaller than this either way, a figure no longer holds its marks and labels clear of one another.
constexpr double leastPixels = 20;

// A student who compares them takes a longer side to be a longer length, so they are drawn at one scale:
// the largest at which each keeps to the height that it asks for, and all keep to the widths that they ask
// for together, or each to its own. `draw` draws the row at a scale in pixels for each unit, or at 0 each at
// a scale of its own. One that would then be smaller than `leastPixels` either way, or that declines the
// scale as too small for its marks and labels, is drawn only as much larger as it needs, never larger than at
// its own scale, and says that it is not drawn accurately; the others keep the row's scale. A figure that is
// not drawn accurately, or not fitted to room of its own, keeps its own size and is not compared.
std::vector<Figure> atOneScale(const std::function<std::vector<Figure>(double pixelsPerUnit)>& draw,
                               Room room = Room::Shared);

// A figure drawn in units of its own, such as a triangle on a base of 1 or a circle of radius 1, given so
// many centimetres to a unit, and set at the scale given where it is not 0, as one of a row; else it keeps
// the room that it asks for. It declines a scale that draws a unit of its own in fewer pixels than its marks
// and labels need.
Figure inCentimetres(Figure figure, double centimetresPerUnit, double pixelsPerCm,
                     double leastPixelsPerUnit = 0);

// For a figure of a fixed shape, not drawn accurately: the lengths of its shape, given largest first, handed
// out to the lengths that it stands for, so that a longer length is drawn longer and equal ones equal (they
// share their lengths' mean).
std::vector<double> keepingOrder(const std::vector<double>& lengths, std::vector<double> shape);

// A length of a solid and how long it is drawn.
struct DrawnEdge {
    double length, drawn;
};

// How long an edge that runs back into the page is drawn in a solid not drawn accurately, in the units of the
// edges drawn beside it: as long as `usual` says, but never so short that it looks shorter than an edge that
// it is longer than, nor so long that it looks longer than a longer one; beside an edge of its own length it
// is drawn as long.
double recedingLength(double length, double usual, const std::vector<DrawnEdge>& others);

// Sets a figure at the scale given, where it is not 0, as one of a row drawn at one scale; else as large as
// fits in the room. Gives the pixels for each unit, for marks that depend on them.
double scaleWithin(Figure& figure, Point room, double pixelsPerUnit);

}  // namespace tickmark
