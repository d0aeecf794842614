// Whether every line of a figure is painted whole.
#pragma once

#include <QPolygonF>
#include <QStringList>
#include <vector>

#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// Where a line is not painted whole: some point along it lies in the ink of no shape. A gap in a line reads
// as something else, such as a strict inequality's boundary or a dashed line, so no line is ever cut.
QStringList breaksIn(const std::vector<QPolygonF>& lines, const std::vector<Shape>& shapes);

}  // namespace tickmark::typeset
