// A figure's labels stand on patches of paper that hide the grid beneath them, as printed graph paper's
// numbers do. A grid line stops at a patch and goes on beyond it; no other line is ever hidden.
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace tickmark::typeset {

// The paper round a label's ink, enough that a grid line's round end stops short of it.
QRectF patchRound(const QRectF& ink);

// The pieces of a line that lie outside every patch, in order along it.
std::vector<QPolygonF> partsOutside(const QPolygonF& line, const std::vector<QRectF>& patches);

}  // namespace tickmark::typeset
