/*
 * Cuts the stretches that lie under rectangular patches out of a line of straight segments. Each
 * segment is clipped against every patch, and the hidden spans, as fractions of its length, are
 * sorted and swept from start to end. What shows between them is joined into polylines.
 */
#include "ui/typeset/patches.h"

#include <QLineF>
#include <algorithm>
#include <optional>

namespace tickmark::typeset {
namespace {

using Span = std::pair<qreal, qreal>;

// The stretch of a segment, as fractions of its length, that lies inside an area.
std::optional<Span> spanInside(QPointF from, QPointF to, const QRectF& area) {
    const QPointF way = to - from;
    // Starts as the whole segment, and each edge narrows it. From x 0 to 10 over an area from 4 to
    // 6, the left edge lifts first to 0.4 and the right lowers last to 0.6.
    qreal first = 0, last = 1;
    // Each edge in turn: the line is outside it where way * t exceeds room.
    const auto within = [&](qreal way, qreal room) {
        // A segment parallel to this edge never crosses it, and dividing would fail.
        if (way == 0) return room >= 0;
        const qreal at = room / way;
        if (way < 0)
            first = std::max(first, at);
        else
            last = std::min(last, at);
        // A segment that merely touches the area has an empty span and is not hidden.
        return first < last;
    };
    if (within(-way.x(), from.x() - area.left()) && within(way.x(), area.right() - from.x()) &&
        within(-way.y(), from.y() - area.top()) && within(way.y(), area.bottom() - from.y()))
        return Span{first, last};
    return std::nullopt;
}

}  // namespace

QRectF patchRound(const QRectF& ink) {
    constexpr qreal margin = 2.5;
    return ink.adjusted(-margin, -margin, margin, margin);
}

std::vector<QPolygonF> partsOutside(const QPolygonF& line, const std::vector<QRectF>& patches) {
    std::vector<QPolygonF> parts;
    const auto add = [&parts](QPointF from, QPointF to) {
        // Drops scraps too short to see, such as slivers between two patches.
        if (QLineF(from, to).length() < 0.5) return;
        // A piece that starts where the last one ended carries it on, so an uncut corner stays
        // joined.
        if (parts.empty() || parts.back().last() != from) parts.push_back({from});
        parts.back() << to;
    };
    for (qsizetype index = 1; index < line.size(); ++index) {
        const QLineF segment(line[index - 1], line[index]);
        std::vector<Span> hidden;
        for (const QRectF& patch : patches) {
            if (const auto span = spanInside(segment.p1(), segment.p2(), patch)) hidden.push_back(*span);
        }
        std::ranges::sort(hidden);
        qreal shown = 0;
        for (const auto& [from, to] : hidden) {
            if (from > shown) add(segment.pointAt(shown), segment.pointAt(from));
            // Patches may overlap: spans 0.2 to 0.5 and 0.4 to 0.7 leave 0 to 0.2 and 0.7 to 1.
            // Taking the larger end keeps a span nested in another from uncovering it.
            shown = std::max(shown, to);
        }
        if (shown < 1) add(segment.pointAt(shown), segment.p2());
    }
    return parts;
}

}  // namespace tickmark::typeset
