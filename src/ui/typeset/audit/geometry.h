// The measures that the audit's rules share, and that a figure's labels are placed by.
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace tickmark::typeset {

QRectF grown(const QRectF& area, qreal by);
// Whether a straight piece of line enters an area, or starts inside it.
bool crosses(const QLineF& line, const QRectF& area);
// Whether any piece of any of the lines crosses an area.
bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines);
qreal squaredDistanceTo(QPointF point, QPointF from, QPointF to);
// The area that a line of a width covers.
QPainterPath strokeOf(const QPolygonF& points, qreal width);
bool meet(const QPainterPath& a, const QPainterPath& b);
// A point as a fault names it, to the nearest pixel.
QString placeOf(QPointF point);

}  // namespace tickmark::typeset
