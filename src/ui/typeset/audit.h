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

// What a figure's labels keep clear of: the lines drawn to its scale, and the marks drawn at a size of their
// own round a point, such as dots, crosses and ticks.
struct Strokes {
    std::vector<QPolygonF> lines;
    std::vector<QPolygonF> marks;
};

bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines);
// What runs through a label. A number on a scale that is knocked out of the lines behind it reads whole over
// a line, but it would still hide a point; any other label stands clear of both.
QStringList strikesOn(const Drawing& label, bool linesPassBehind, const Strokes& strokes);

}  // namespace tickmark::typeset
