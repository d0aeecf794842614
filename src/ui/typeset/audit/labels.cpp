/*
 * Finds labels that a line or mark spoils, by comparing the outlines of their glyphs with what is
 * painted. One check takes whole shapes and reports ink that they touch; the other takes lines
 * with their widths and reports ink that is merely near. Both try rectangles first and build a
 * label's glyph outline only once one is reached, as exact path tests cost far more.
 */
#include "ui/typeset/audit/labels.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <optional>

#include "ui/theme.h"
#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {
namespace {

// What a shape paints that a label could not stand on: its stroke, and any solid fill that is not paper.
struct Painted {
    QPainterPath stroke;
    QPainterPath fill;
    QRectF bounds;
};

Painted paintedBy(const Shape& shape) {
    Painted painted;
    // A pen that paints nothing leaves the stroke empty, which the checks below read as no line.
    if (shape.pen.style() != Qt::NoPen && shape.pen.color().alpha() > 0)
        painted.stroke = QPainterPathStroker(shape.pen).createStroke(shape.path);
    const QColor fill = shape.brush.color();
    // A see-through fill is left out, so a label half over pale shading is no fault.
    if (shape.brush.style() != Qt::NoBrush && fill.alpha() == 255 && fill != Theme::paper)
        painted.fill = shape.path;
    painted.bounds = painted.stroke.boundingRect() | painted.fill.boundingRect();
    return painted;
}

QPainterPath glyphsOf(const Glyphs& run) {
    QPainterPath glyphs;
    glyphs.addText({}, run.font, run.text);
    // Turned about the origin before it is moved, as turning afterwards would swing the run away
    // from its place.
    if (run.turned) glyphs = QTransform().rotate(-90).map(glyphs);
    glyphs.translate(run.at);
    return glyphs;
}

// The glyphs' own ink, and the half pixel round it where a line would seem to touch them.
QPainterPath inkOf(const Glyphs& run) {
    const QPainterPath glyphs = glyphsOf(run);
    QPainterPathStroker rim;
    rim.setWidth(1);
    return glyphs.united(rim.createStroke(glyphs));
}

}  // namespace

QStringList strikesOn(const std::vector<Glyphs>& labels, const std::vector<Shape>& shapes) {
    std::vector<Painted> painted;
    for (const Shape& shape : shapes) painted.push_back(paintedBy(shape));
    QStringList faults;
    for (const Glyphs& run : labels) {
        const QRectF box = run.inkBounds().adjusted(-0.5, -0.5, 0.5, 0.5);
        if (run.text.trimmed().isEmpty() || box.isEmpty()) continue;
        std::optional<QPainterPath> ink;
        const auto meets = [&](const QPainterPath& area) {
            if (!area.intersects(box)) return false;
            if (!ink) ink = inkOf(run);
            return area.intersects(*ink);
        };
        const auto through = [&](const Painted& shape) {
            return shape.bounds.intersects(box) && !shape.stroke.isEmpty() && meets(shape.stroke);
        };
        // A dot or a square that the label stands half on and half off.
        const auto halfOn = [&](const Painted& shape) {
            return shape.bounds.intersects(box) && !shape.fill.isEmpty() && !shape.fill.contains(box) &&
                   meets(shape.fill);
        };
        // At most one fault a label, a line before a mark: a dot with an outline counts as a line
        // where that outline meets the ink.
        if (std::ranges::any_of(painted, through))
            faults << QString("a line runs through \"%1\"").arg(run.text);
        else if (std::ranges::any_of(painted, halfOn))
            faults << QString("a mark lies on \"%1\"").arg(run.text);
    }
    return faults;
}

QStringList crowdedBy(const std::vector<Glyphs>& labels, const std::vector<DrawnLine>& lines) {
    QStringList faults;
    for (const Glyphs& run : labels) {
        if (run.text.trimmed().isEmpty()) continue;
        std::optional<QPainterPath> glyphs;
        // Any line that comes too near will do, so this is the first in order, not the closest.
        const auto nearest = std::ranges::find_if(lines, [&](const DrawnLine& line) {
            const qreal reach = line.width / 2 + leastGapFromLines;
            if (!isStruck(grown(run.inkBounds(), reach), {line.points})) return false;
            if (!glyphs) glyphs = glyphsOf(run);
            // One that runs through the label is found as such.
            return meet(*glyphs, strokeOf(line.points, 2 * reach)) &&
                   !meet(*glyphs, strokeOf(line.points, line.width));
        });
        if (nearest != lines.end())
            faults << QString("a line passes within %1 px of \"%2\"").arg(leastGapFromLines).arg(run.text);
    }
    return faults;
}

}  // namespace tickmark::typeset
