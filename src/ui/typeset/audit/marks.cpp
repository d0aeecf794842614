#include "ui/typeset/audit/marks.h"

#include <QLineF>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {
namespace {

// What a mark covers: its strokes, and the room that it closes off with its point, such as the square of a
// right angle or the wedge of an angle.
QPainterPath coverOf(const PlacedMark& mark) {
    QPolygonF round = mark.points;
    round.prepend(mark.anchor);
    qreal area = 0;
    for (qsizetype index = 0; index < round.size(); ++index) {
        const QPointF from = round[index], to = round[(index + 1) % round.size()];
        area += from.x() * to.y() - to.x() * from.y();
    }
    QPainterPath cover = strokeOf(mark.points, mark.width);
    // A tick closes off nothing, and a path of no area upsets the sums below.
    if (std::abs(area) < 2) return cover;
    QPainterPath inside;
    inside.addPolygon(round);
    inside.closeSubpath();
    return cover.united(inside);
}

// Less half a pixel all round, so that marks and lines that only meet do not count.
QPainterPath coreOf(const QPainterPath& area) {
    QPainterPathStroker edge;
    edge.setWidth(1);
    return area.subtracted(edge.createStroke(area));
}

// Inside its rim, and clear of it.
QPainterPath interiorOf(const PlacedMark& mark) {
    QPainterPath outline;
    outline.addPolygon(mark.points);
    outline.closeSubpath();
    QPainterPathStroker rim;
    rim.setWidth(mark.width + 2);
    return outline.subtracted(rim.createStroke(outline));
}

// The lines that a mark is drawn on: those that end or turn at its point, or run along its arms, such as the
// sides of an angle; those that pass through it with the mark the same on either side, such as the side that
// a tick crosses; and any solid line through it, such as a curve through a plotted cross.
bool isOwnLine(const QPolygonF& line, bool dashed, const PlacedMark& mark) {
    const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1; };
    if (std::ranges::any_of(line, [&](QPointF point) { return near(point, mark.anchor); })) return true;
    for (qsizetype index = 0; index + 1 < line.size(); ++index) {
        const QPointF from = line[index], to = line[index + 1];
        if (squaredDistanceTo(mark.anchor, from, to) >= 1) continue;
        if (!dashed) return true;
        // Along an arm of a right angle, say.
        if (std::ranges::any_of(mark.points, [&](QPointF point) {
                return !near(point, mark.anchor) && squaredDistanceTo(point, from, to) < 1;
            }))
            return true;
        const QPointF along = (to - from) / QLineF(from, to).length();
        return std::ranges::all_of(mark.points, [&](QPointF point) {
            const QPointF arm = point - mark.anchor;
            const QPointF mirrored = mark.anchor + 2 * QPointF::dotProduct(arm, along) * along - arm;
            return std::ranges::any_of(mark.points, [&](QPointF other) { return near(other, mirrored); });
        });
    }
    return false;
}

}  // namespace

QStringList collisionsOf(const std::vector<PlacedMark>& marks, const std::vector<DrawnLine>& lines) {
    QStringList faults;
    std::vector<QPainterPath> cores;
    for (const PlacedMark& mark : marks) cores.push_back(coreOf(coverOf(mark)));
    for (std::size_t first = 0; first < marks.size(); ++first) {
        for (std::size_t second = 0; second < marks.size(); ++second) {
            // The line of a key, say, drawn through its own plotted square.
            if (marks[first].hollow && !marks[second].closed &&
                meet(strokeOf(marks[second].points, 0.5), interiorOf(marks[first])))
                faults << "a line runs inside the hollow mark at " + placeOf(marks[first].anchor);
            if (second <= first) continue;
            // Marks round one point, such as an angle's rim and its shading, are drawn as one.
            if (QLineF(marks[first].anchor, marks[second].anchor).length() < 1) continue;
            if (meet(cores[first], cores[second]))
                faults << "two marks lie on one another at " + placeOf(marks[first].anchor);
        }
    }
    // A point plotted by two series at once: the line of the one with a dot runs inside the other's hollow
    // mark to reach its own.
    const auto holdsAPoint = [&marks](const PlacedMark& hollow) {
        return std::ranges::any_of(marks, [&hollow](const PlacedMark& mark) {
            return mark.filledPoint && QLineF(mark.anchor, hollow.anchor).length() < 1;
        });
    };
    for (const DrawnLine& line : lines) {
        // A dashed line is kept a little way off, as its dashes touching a mark read as a crossing; a solid
        // one may meet a mark, such as a match's head, but not run through it.
        const QPainterPath drawn = strokeOf(line.points, line.dashed ? line.width + 1 : 0.5);
        for (std::size_t index = 0; index < marks.size(); ++index) {
            const PlacedMark& mark = marks[index];
            const bool toAPointInside =
                !line.dashed && holdsAPoint(mark) && std::ranges::any_of(line.points, [&mark](QPointF point) {
                    return QLineF(point, mark.anchor).length() < 1;
                });
            if (mark.hollow && !toAPointInside && meet(drawn, interiorOf(mark)))
                faults << "a line runs inside the hollow mark at " + placeOf(mark.anchor);
            // A plotted point may lie on a solid line that it does not belong to, such as a line of best fit.
            else if ((line.dashed || !mark.filledPoint) && !isOwnLine(line.points, line.dashed, mark) &&
                     meet(drawn, cores[index]))
                faults << "a line crosses the mark at " + placeOf(mark.anchor);
        }
    }
    return faults;
}

}  // namespace tickmark::typeset
