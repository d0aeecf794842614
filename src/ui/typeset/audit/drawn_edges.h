// Whether a figure's edges read as what they stand for, measured as they are drawn.
#pragma once

#include <QStringList>
#include <optional>

#include "sheet/sheet.h"

namespace tickmark::typeset {

// A student reads lengths off the lines as drawn, an edge that runs back into the page too: a longer length
// is never drawn shorter than another, and equal ones are drawn alike, whatever a label says it measures.
QStringList lengthsOutOfOrderAsDrawn(const Figure& figure);
// How long the line that a label measures is drawn, in pixels: the straight piece of line through the point
// that it is placed by, the one centred there if there are several. None where no straight line runs
// there, as by a curve.
std::optional<qreal> drawnPixels(const Figure& figure, const Label& label);
// A line that passes close by a corner that it does not join, or runs close along an edge, reads as a path
// through that corner, and hides the edge; a dashed one, such as a height, close beside a side merges with
// it, and the side seems dashed.
QStringList linesByCorners(const Figure& figure);
// Both, of each figure of a sheet.
QStringList drawnEdgeFaults(const Sheet& sheet);

}  // namespace tickmark::typeset
