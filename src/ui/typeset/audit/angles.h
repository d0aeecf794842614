// Where the labels that name an angle stand.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "sheet/figure.h"

namespace tickmark::typeset {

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
