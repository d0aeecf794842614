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
// What overlaps on a page already laid out.
QStringList faultsOn(const Drawing& page);
QStringList auditNotes(const Sheet& notes, qreal width);
// How a laid-out question reads: part by part, each question before its answers, down and then across,
// opening on its first part, with a figure beside them read first; and whether the answers beside their
// questions share a column where they can.
QStringList auditReading(const Drawing& page);

// What a figure's labels keep clear of: the lines drawn to its scale, the marks drawn at a size of their own
// round a point, such as dots, crosses and ticks, and the grid lines that run level across it. A grid line
// may pass behind a label from top to bottom, but one that runs along it strikes it through, and merges with
// its minus signs: "3" with a grid line into it reads as "−3", and "−3" as "3".
struct Strokes {
    std::vector<QPolygonF> lines;
    std::vector<QPolygonF> marks;
    std::vector<QPolygonF> rulings;
};

// A mark as drawn round its point: the lines through that point are its own, such as the arms of its angle
// or the side that it stands on.
struct PlacedMark {
    QPolygonF points;
    QPointF anchor;
    qreal width = 1;
    bool closed = false;
    bool filledPoint = false;  // a dot or a square filled in, which plots a point
    bool hollow = false;       // an outline with nothing inside, which a line reaches only to its rim
};

bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines);
// What runs through a label: no line or point may, as it would hide a piece of the label or the point.
QStringList strikesOn(const Drawing& label, const Strokes& strokes);

// Where a line is not painted whole: some point along it lies in the ink of no shape. A gap in a line reads
// as something else, such as a strict inequality's boundary or a dashed line, so no line is ever cut.
QStringList breaksIn(const std::vector<QPolygonF>& lines, const std::vector<Shape>& shapes);

// A number on an axis, by its tick.
struct ScaleNumber {
    QString text;
    QPointF tick;
    bool across;  // on an axis that runs across, rather than upwards
    QRectF ink;
};
// Each axis's numbers stand on one side of it, so that a student reads them all the same way.
QStringList sidesChanged(const std::vector<ScaleNumber>& numbers);

// Marks that lie on one another, lines that cross a mark that is not theirs, and lines inside a hollow mark.
struct DrawnLine {
    QPolygonF points;
    qreal width = 1;
    bool dashed = false;
};
QStringList collisionsOf(const std::vector<PlacedMark>& marks, const std::vector<DrawnLine>& lines);

// An angle's arc round its vertex, anticlockwise from one direction to the other in degrees, with y upwards.
struct DrawnArc {
    QPointF vertex;
    qreal from = 0, to = 0, radius = 0;
    Ink ink = Ink::Line;
};
// A label as placed, by the point that it was given.
struct PlacedLabel {
    QString text;
    QPointF anchor;
    QRectF ink;
    Ink colour = Ink::Line;
};
// A label in the colour of an arc, given the arc's vertex, names that angle: it stands inside the angle, by
// its arc. A letter in the ink of the lines, at a corner, names the point instead.
QStringList namesAwayFromArcs(const std::vector<DrawnArc>& arcs, const std::vector<PlacedLabel>& labels);

}  // namespace tickmark::typeset
