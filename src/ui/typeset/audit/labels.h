// What runs through a figure's labels.
#pragma once

#include <QPolygonF>
#include <QStringList>
#include <vector>

#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// What a figure's labels keep clear of: the lines drawn to its scale, the marks drawn at a size of their own
// round a point, such as dots, crosses and ticks, and the grid lines that run level across it. A grid line
// may pass behind a label from top to bottom, but one that runs along it strikes it through, and merges with
// its minus signs: "3" with a grid line into it reads as "−3", and "−3" as "3".
struct Strokes {
    std::vector<QPolygonF> lines;
    std::vector<QPolygonF> marks;
    std::vector<QPolygonF> rulings;
};

// What runs through a label: no line or point may, as it would hide a piece of the label or the point.
QStringList strikesOn(const Drawing& label, const Strokes& strokes);

}  // namespace tickmark::typeset
