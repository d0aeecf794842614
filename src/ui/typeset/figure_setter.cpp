#include <algorithm>

#include "ui/theme.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

constexpr qreal labelSize = 14;

QColor colourOf(Ink ink, const Context& context) {
    switch (ink) {
        case Ink::None: return Qt::transparent;
        case Ink::Line: return Theme::ink;
        case Ink::Muted: return Theme::muted;
        case Ink::Grid: return Theme::tint(Theme::outline, 0.5F);
        case Ink::FineGrid: return Theme::tint(Theme::outline, 0.27F);
        case Ink::Paper: return Theme::paper;
        case Ink::Accent: return context.page->accent;
        case Ink::Blue: return Theme::figureBlue;
        case Ink::Red: return Theme::figureRed;
        case Ink::Yellow: return Theme::figureYellow;
        case Ink::Green: return Theme::right;
    }
    return {};
}

QPointF onPage(Point direction) {
    return {direction.x, -direction.y};
}

// Pixels for each unit, across and upwards.
Point scaleOf(const Figure& figure) {
    if (figure.sizing == Figure::Sizing::Fixed) return figure.size;
    QPolygonF points;
    for (const Path& path : figure.paths) {
        for (const Spot& spot : path.spots) points << onPage(spot.at);
    }
    for (const Label& label : figure.labels) points << onPage(label.at);

    const QSizeF extent = points.boundingRect().size().expandedTo({1e-6, 1e-6});
    const Point filling(figure.size.x / extent.width(), figure.size.y / extent.height());
    const double fitting = std::min(filling.x, filling.y);
    return figure.sizing == Figure::Sizing::Stretch ? filling : Point(fitting, fitting);
}

// Ends the line at the head's base, so that a thick line does not blunt the point.
Shape arrowhead(QPointF& tip, QPointF from, const Style& style, const QColor& colour) {
    const qreal length = 5 + 2.4 * style.width;
    const QPointF back = (from - tip) / QLineF(tip, from).length() * length;
    const QPointF across(-back.y() * 0.4, back.x() * 0.4);
    QPainterPath head;
    head.addPolygon(QPolygonF({tip, tip + back + across, tip + back - across, tip}));
    tip += back * std::min(0.6, QLineF(tip, from).length() / length);
    return {head, Qt::NoPen, colour};
}

void drawPath(const Path& path, QPolygonF points, const Context& context, Drawing& result) {
    if (points.size() < 2) return;
    const Style& style = path.style;
    const QColor colour = colourOf(style.line, context);
    if (style.arrowAtStart) result.shapes.push_back(arrowhead(points.first(), points[1], style, colour));
    if (style.arrowAtEnd)
        result.shapes.push_back(arrowhead(points.last(), points[points.size() - 2], style, colour));

    Shape shape;
    shape.path.addPolygon(points);
    if (path.closed) shape.path.closeSubpath();
    if (style.line != Ink::None) shape.pen = strokePen(colour, style.width);
    if (style.dashed) shape.pen.setDashPattern({4.5 / style.width, 5 / style.width});
    if (style.fill != Ink::None) {
        QColor fill = colourOf(style.fill, context);
        fill.setAlphaF(static_cast<float>(style.fillOpacity));
        shape.brush = fill;
    }
    result.shapes.push_back(std::move(shape));
}

// From a label's point to its centre.
QPointF offsetOf(const Label& label, QSizeF size) {
    if (label.direction == towards::centre) return {};
    const auto reach = [size](Point way) {
        return (std::abs(way.x) * size.width() + std::abs(way.y) * size.height()) / 2;
    };
    const Point way = label.direction.unit();
    double distance = label.gap + reach(way);
    if (label.wedge > 0 && label.wedge < 180) {
        for (const double side : {-1, 1}) {
            const Point offTheArm = polar(1, way.angle() + side * label.wedge / 2).perpendicular();
            distance = std::max(distance, (reach(offTheArm) + 2) / std::sin(radians(label.wedge / 2)));
        }
    }
    return onPage(way * distance);
}

// The shortest slide within the leeway that takes a label off every line; none if there is no such place.
QPointF slideClear(const QRectF& place, Point leeway, const std::vector<QPolygonF>& lines) {
    for (int pixels = 0; pixels < leeway.length(); ++pixels) {
        for (const int way : {-1, 1}) {
            const QPointF slide = onPage(leeway.unit() * (way * pixels));
            if (!isStruck(place.translated(slide), lines)) return slide;
        }
    }
    return {};
}

// Gives back the room that the label takes.
QRectF drawLabel(const Label& label, QPointF anchor, const std::vector<QPolygonF>& lines,
                 const Context& context, Drawing& result) {
    const bool isMaths = label.text.source.find('$') != std::string::npos;
    const qreal size = label.backed && label.ink == Ink::Muted ? 13 : isMaths ? labelSize + 1 : labelSize;
    Drawing text = setText(label.text, context.inColour(colourOf(label.ink, context)).atSize(size), unlimited,
                           Align::Centre);
    if (label.upright) text.turnUpright();

    const QRectF ink = text.bounds().adjusted(0, 0, -text.reserve, 0);
    QPointF origin = anchor + offsetOf(label, ink.size()) - ink.center();
    origin += slideClear(ink.translated(origin).adjusted(-2, 1, 2, -1), label.leeway, lines);
    if (label.backed) {
        QColor paper = Theme::paper;
        paper.setAlphaF(0.85F);
        result.shapes.push_back(roundedPatch(ink.translated(origin).adjusted(-1, 0, 1, 0), 3, paper));
    }
    const QRectF room = text.bounds().translated(origin);
    text.move(origin);
    if (context.page->audited && !label.backed) result.faults += linesThrough(text, lines);
    result.place(std::move(text), {});
    return room;
}

}  // namespace

Drawing setFigure(const Figure& figure, const Context& outer) {
    Context context = outer.about(QString::fromStdString(figure.description));
    context.bold = false;
    const Point scale = scaleOf(figure);
    const auto locate = [scale](const Spot& spot) {
        return onPage(Point(spot.at.x * scale.x, spot.at.y * scale.y) + spot.shift);
    };

    Drawing result;
    QRectF extent;
    std::vector<QPolygonF> lines;
    for (const Path& path : figure.paths) {
        QPolygonF points;
        for (const Spot& spot : path.spots) points << locate(spot);
        const qreal overhang = path.style.arrowAtStart || path.style.arrowAtEnd ? 4 : 1.5;
        extent |= points.boundingRect().adjusted(-overhang, -overhang, overhang, overhang);
        drawPath(path, points, context, result);

        const Ink ink = path.style.line;
        if (ink == Ink::None || ink == Ink::Grid || ink == Ink::FineGrid) continue;
        if (path.closed) points << points.first();
        lines.push_back(points);
    }
    for (const Label& label : figure.labels) {
        if (!label.text.empty()) extent |= drawLabel(label, locate(label.at), lines, context, result);
    }
    if (!figure.caption.empty()) {
        const Label caption{.text = figure.caption, .direction = towards::bottom, .ink = Ink::Muted};
        extent |= drawLabel(caption, {extent.center().x(), extent.bottom()}, {}, context, result);
    }

    // Whole pixels keep a grid as sharp on the page as it is here.
    const QRect frame = extent.toAlignedRect();
    const qreal ascent = std::round(frame.height() / 2.0 + context.axis());
    result.move({0.0 - frame.left(), -frame.top() - ascent});
    result.width = frame.width();
    result.ascent = ascent;
    result.descent = frame.height() - ascent;
    result.reserve = 0;
    result.describe(Control::Kind::Picture, context.subject);
    return result;
}

}  // namespace tickmark::typeset
