/*
 * Plain measures over lines, rectangles and painted paths that keep no state, with rectangles
 * compared first and edges or outlines only where those overlap.
 */
#include "ui/typeset/audit/geometry.h"

#include <QPainterPathStroker>
#include <algorithm>

namespace tickmark::typeset {

QRectF grown(const QRectF& area, qreal by) {
    return area.adjusted(-by, -by, by, by);
}

bool crosses(const QLineF& line, const QRectF& area) {
    // Without the added pixel, a level or upright line's rectangle has no height or width and
    // would intersect nothing.
    if (!QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(area)) return false;
    const QPolygonF edges(area);
    for (int edge = 0; edge < 4; ++edge) {
        if (line.intersects({edges[edge], edges[edge + 1]}, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    // With no edge crossed, the line is wholly inside or outside, so one end settles it.
    return area.contains(line.p1());
}

bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines) {
    return std::ranges::any_of(lines, [&area](const QPolygonF& line) {
        return std::ranges::adjacent_find(line, [&area](QPointF from, QPointF to) {
                   return crosses({from, to}, area);
               }) != line.end();
    });
}

qreal squaredDistanceTo(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal squared = QPointF::dotProduct(along, along);
    // Held within the piece: for the point (5, 3) and a piece from (0, 0) to (4, 0), 20 / 16
    // becomes 1, giving 1 + 9 = 10. A piece of no length counts as its start.
    const qreal at =
        squared == 0 ? 0 : std::clamp(QPointF::dotProduct(point - from, along) / squared, 0.0, 1.0);
    const QPointF off = point - (from + along * at);
    return QPointF::dotProduct(off, off);
}

QPainterPath strokeOf(const QPolygonF& points, qreal width) {
    QPainterPath path;
    path.addPolygon(points);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    return stroker.createStroke(path);
}

bool meet(const QPainterPath& a, const QPainterPath& b) {
    return a.controlPointRect().intersects(b.controlPointRect()) && a.intersects(b);
}

QString placeOf(QPointF point) {
    return QString("(%1, %2)").arg(std::round(point.x())).arg(std::round(point.y()));
}

}  // namespace tickmark::typeset
