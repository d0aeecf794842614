// Finding what is clipped, overlapping or missing on a page, for the tests and the inspector.
#pragma once

#include <QPolygonF>
#include <QStringList>

#include "sheet/sheet.h"
#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// Each gives one line for each fault. A question is looked at with every part marked wrong, its fullest
// state.
QStringList auditQuestion(const Sheet& sheet);
QStringList auditNotes(const Sheet& notes, qreal width);

// The texts of a label that one of a figure's lines runs through.
QStringList linesThrough(const Drawing& label, const std::vector<QPolygonF>& lines);
bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines);

}  // namespace tickmark::typeset
