#include "ui/typeset/audit/labels.h"

#include <QPainterPathStroker>
#include <algorithm>

#include "ui/theme.h"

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
    if (shape.pen.style() != Qt::NoPen && shape.pen.color().alpha() > 0)
        painted.stroke = QPainterPathStroker(shape.pen).createStroke(shape.path);
    const QColor fill = shape.brush.color();
    if (shape.brush.style() != Qt::NoBrush && fill.alpha() == 255 && fill != Theme::paper)
        painted.fill = shape.path;
    painted.bounds = painted.stroke.boundingRect() | painted.fill.boundingRect();
    return painted;
}

}  // namespace

QStringList strikesOn(const std::vector<Glyphs>& labels, const std::vector<Shape>& shapes) {
    std::vector<Painted> painted;
    for (const Shape& shape : shapes) painted.push_back(paintedBy(shape));
    QStringList faults;
    for (const Glyphs& run : labels) {
        const QRectF ink = run.inkBounds();
        if (run.text.trimmed().isEmpty() || ink.isEmpty()) continue;
        const auto through = [&](const Painted& shape) {
            return shape.bounds.intersects(ink) && !shape.stroke.isEmpty() && shape.stroke.intersects(ink);
        };
        // A dot or a square that the label stands half on and half off.
        const auto halfOn = [&](const Painted& shape) {
            return shape.bounds.intersects(ink) && !shape.fill.isEmpty() && shape.fill.intersects(ink) &&
                   !shape.fill.contains(ink);
        };
        if (std::ranges::any_of(painted, through))
            faults << QString("a line runs through \"%1\"").arg(run.text);
        else if (std::ranges::any_of(painted, halfOn))
            faults << QString("a mark lies on \"%1\"").arg(run.text);
    }
    return faults;
}

}  // namespace tickmark::typeset
