/*
 * Checks each label against the arcs that share its colour and have their vertex at its anchor,
 * and reports it when it lies outside the arc's sweep or too far past its rim.
 */
#include "ui/typeset/audit/angles.h"

#include <QLineF>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {

QStringList namesAwayFromArcs(const std::vector<DrawnArc>& arcs, const std::vector<PlacedLabel>& labels) {
    // Beyond the rim by more than this, a label reads as standing apart from its angle.
    constexpr qreal nearRim = 12;
    constexpr qreal leeway = 5;  // degrees, for a label that leans a little over an arm
    const auto turn = [](qreal degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); };
    QStringList faults;
    for (const PlacedLabel& label : labels) {
        for (const DrawnArc& arc : arcs) {
            if (label.colour == Ink::Line || label.colour != arc.ink ||
                QLineF(label.anchor, arc.vertex).length() >= 1)
                continue;
            const QPointF towards = label.ink.center() - arc.vertex;
            // On the page y runs downwards, so it is negated to match the arc's directions.
            const qreal way = qRadiansToDegrees(std::atan2(-towards.y(), towards.x()));
            // For an arc from 350 to 40, a label at 10 gives 25 against 50 + 10 and passes; one at
            // 100 gives 115 and fails.
            const bool within = turn(way - arc.from + leeway) <= turn(arc.to - arc.from) + 2 * leeway;
            // Clamping the vertex to the label's box finds the box's nearest point, so a wide
            // label is judged by its near side.
            const qreal nearest =
                QLineF(arc.vertex, QPointF(std::clamp(arc.vertex.x(), label.ink.left(), label.ink.right()),
                                           std::clamp(arc.vertex.y(), label.ink.top(), label.ink.bottom())))
                    .length();
            if (!within || nearest > arc.radius + nearRim)
                faults << QString("\"%1\" stands away from its angle at %2")
                              .arg(label.text, placeOf(arc.vertex));
        }
    }
    return faults;
}

}  // namespace tickmark::typeset
