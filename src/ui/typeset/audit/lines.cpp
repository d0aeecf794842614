#include "ui/typeset/audit/lines.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {
namespace {

// What a shape inks: a round-ended stroke is all within half its width of its path, which is quick to test
// along a long curve; anything else is its outline.
struct Inked {
    explicit Inked(QPainterPath area) : bounds(area.boundingRect()), area(std::move(area)) {}
    Inked(const QPainterPath& path, const QPen& pen)
        : bounds(path.boundingRect().adjusted(-pen.widthF(), -pen.widthF(), pen.widthF(), pen.widthF())),
          lines(path.toSubpathPolygons()),
          reach(pen.widthF() / 2) {}

    bool contains(QPointF point) const {
        if (!bounds.contains(point)) return false;
        if (lines.empty()) return area.contains(point);
        const auto near = [&](const QPolygonF& line, int index) {
            return squaredDistanceTo(point, line[std::max(index - 1, 0)], line[index]) <= reach * reach;
        };
        // Points along a line meet a curve's pieces in turn.
        for (const int index : {lastPiece, lastPiece + 1}) {
            if (lastLine < lines.size() && index < lines[lastLine].size() && near(lines[lastLine], index)) {
                lastPiece = index;
                return true;
            }
        }
        for (qsizetype line = 0; line < lines.size(); ++line) {
            for (int index = 0; index < lines[line].size(); ++index) {
                if (!near(lines[line], index)) continue;
                lastLine = line;
                lastPiece = index;
                return true;
            }
        }
        return false;
    }

    QRectF bounds;
    QPainterPath area;
    QList<QPolygonF> lines;
    qreal reach = 0;
    mutable qsizetype lastLine = 0;
    mutable int lastPiece = 0;
};

}  // namespace

QStringList breaksIn(const std::vector<QPolygonF>& lines, const std::vector<Shape>& shapes) {
    std::vector<Inked> inks;
    for (const Shape& shape : shapes) {
        // Apart, as a fill and the stroke round its edge would cancel where they overlap.
        if (shape.brush.style() != Qt::NoBrush) inks.emplace_back(shape.path);
        const QPen& pen = shape.pen;
        if (pen.style() == Qt::SolidLine && pen.capStyle() == Qt::RoundCap &&
            pen.joinStyle() == Qt::RoundJoin)
            inks.emplace_back(shape.path, pen);
        else if (pen.style() != Qt::NoPen)
            inks.emplace_back(QPainterPathStroker(pen).createStroke(shape.path));
    }
    // Along a line, the shape that inked the last point most often inks the next.
    std::size_t last = 0;
    const auto isInked = [&](QPointF point) {
        if (last < inks.size() && inks[last].contains(point)) return true;
        const auto found =
            std::ranges::find_if(inks, [point](const Inked& ink) { return ink.contains(point); });
        last = static_cast<std::size_t>(found - inks.begin());
        return found != inks.end();
    };
    // Close enough together that no gap wide enough to see slips between them, and clear of the very ends,
    // where a line may meet the point of an arrowhead.
    constexpr qreal step = 1.5;
    QStringList faults;
    for (const QPolygonF& line : lines) {
        qreal length = 0;
        for (int index = 1; index < line.size(); ++index)
            length += QLineF(line[index - 1], line[index]).length();
        qreal travelled = 0;
        for (int index = 1; index < line.size(); ++index) {
            const QLineF segment(line[index - 1], line[index]);
            const qreal from = travelled;
            travelled += segment.length();
            if (segment.length() == 0) continue;
            for (qreal at = std::ceil(from / step) * step; at < travelled; at += step) {
                if (at < step || at > length - step) continue;
                const QPointF point = segment.pointAt((at - from) / segment.length());
                if (isInked(point)) continue;
                faults << QString("a line from (%1, %2) to (%3, %4) is broken at (%5, %6)")
                              .arg(line.first().x(), 0, 'f', 0)
                              .arg(line.first().y(), 0, 'f', 0)
                              .arg(line.last().x(), 0, 'f', 0)
                              .arg(line.last().y(), 0, 'f', 0)
                              .arg(point.x(), 0, 'f', 0)
                              .arg(point.y(), 0, 'f', 0);
                index = static_cast<int>(line.size());
                break;
            }
        }
    }
    return faults;
}

}  // namespace tickmark::typeset
