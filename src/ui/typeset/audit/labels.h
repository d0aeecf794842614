// What runs through a figure's labels.
#pragma once

#include <QPolygonF>
#include <QStringList>
#include <vector>

#include "ui/typeset/audit/marks.h"
#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// What a figure's labels keep clear of as they are placed: the lines drawn to its scale, the marks drawn at
// a size of their own round a point, such as dots, crosses and ticks, and the grid lines that run level
// across it. A grid line that runs along a label would merge with its minus signs, "3" reading as "−3", so
// a label steps off one where it can; any grid line left beneath a label is hidden by its patch of paper.
struct Strokes {
    std::vector<QPolygonF> lines;
    std::vector<QPolygonF> marks;
    std::vector<QPolygonF> rulings;
};

// What is painted across a label's ink: a line of any kind, a grid line among them, whether it runs across
// the label or along it, or a point that it half covers. Each would hide a piece of the label, or merge with
// it. A label may stand wholly on a shaded region or a coloured square.
QStringList strikesOn(const std::vector<Glyphs>& labels, const std::vector<Shape>& shapes);

// Nearer than this to a line's edge, a label's ink seems to touch it, as the foot of an italic f by a line
// that crosses below it reads as joined to it, and it stands closer than the page keeps its labels elsewhere.
constexpr qreal leastGapFromLines = 3;
// Where a label that no line runs through still comes nearer than that to one of a figure's lines, as they
// are drawn to its scale.
QStringList crowdedBy(const std::vector<Glyphs>& labels, const std::vector<DrawnLine>& lines);

}  // namespace tickmark::typeset
