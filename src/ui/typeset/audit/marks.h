// Marks drawn round a point, and the lines that meet them.
#pragma once

#include <QPolygonF>
#include <QStringList>
#include <vector>

namespace tickmark::typeset {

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

// Marks that lie on one another, lines that cross a mark that is not theirs, and lines inside a hollow mark.
struct DrawnLine {
    QPolygonF points;
    qreal width = 1;
    bool dashed = false;
};
QStringList collisionsOf(const std::vector<PlacedMark>& marks, const std::vector<DrawnLine>& lines);

}  // namespace tickmark::typeset
