#include <QPainterPathStroker>
#include <algorithm>
#include <optional>

#include "ui/theme.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

constexpr qreal labelSize = 14;
// Between a label's ink and the middle of a line that passes it: a little more than half the thickest line,
// and where no place is as clear as that, just enough to keep it off the ink. Marks, such as ticks, are kept
// clear of the ink itself.
constexpr qreal roomyClearance = 3;
constexpr qreal tightClearance = 2;
// Between a knocked-out label's ink and the ends of the lines cut round it.
constexpr qreal knockOutMargin = 2;
// A plotted line stops further off, so that a minus sign in line with it does not read as a piece of it.
constexpr qreal lineCutMargin = 5;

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

QRectF grown(const QRectF& area, qreal by) {
    return area.adjusted(-by, -by, by, by);
}

// What a figure's labels keep clear of, and where they are knocked out of what passes behind them.
struct Surroundings {
    Strokes strokes;
    std::vector<QRectF> taken;      // the ink of the labels already placed
    std::vector<QRectF> gridHoles;  // round every backed label
    std::vector<QRectF>
        lineHoles;  // round each number that found no clear place, where its lines are cut too
};

// Its own place if that is clear, else the nearest clear one along its leeway, and then the same on the far
// side of its point if it may stand there. Clear of the lines and marks, and of the labels already placed.
// The box's size and middle place the label; the ink, within it, is what keeps clear.
std::optional<QPointF> clearOrigin(const Label& label, QPointF anchor, const QRectF& box, QPointF middle,
                                   const QRectF& ink, const Surroundings& around, qreal clearance) {
    const auto isClear = [&](const QRectF& room) {
        const auto meets = [&room](const QRectF& other) { return grown(other, 2).intersects(room); };
        return !isStruck(grown(room, clearance), around.strokes.lines) &&
               !isStruck(grown(room, 1), around.strokes.marks) && std::ranges::none_of(around.taken, meets);
    };
    std::vector<Point> sides{label.direction};
    if (label.eitherSide) sides.push_back(label.direction * -1);
    for (const Point side : sides) {
        Label placed = label;
        placed.direction = side;
        const QPointF origin = anchor + offsetOf(placed, box.size()) - middle;
        const Point along = label.leeway.length() > 0 ? label.leeway.unit() : Point{};
        for (int pixels = 0; pixels <= label.leeway.length(); ++pixels) {
            for (const int way : {-1, 1}) {
                const QPointF slid = origin + onPage(along * (way * pixels));
                if (isClear(ink.translated(slid))) return slid;
            }
        }
    }
    return std::nullopt;
}

// Gives back the room that the label takes.
QRectF drawLabel(const Label& label, QPointF anchor, const Context& context, Surroundings& around,
                 Drawing& result) {
    const bool isMaths = label.text.source.find('$') != std::string::npos;
    const qreal size = label.backed && label.ink == Ink::Muted ? 13 : isMaths ? labelSize + 1 : labelSize;
    Drawing text = setText(label.text, context.inColour(colourOf(label.ink, context)).atSize(size), unlimited,
                           Align::Centre);
    if (label.upright) text.turnUpright();

    const QRectF box = text.bounds().adjusted(0, 0, -text.reserve, 0);
    QRectF ink;
    for (const Glyphs& run : text.glyphs) ink |= run.inkBounds();
    if (ink.isEmpty()) ink = box;
    // A number stands level with its tick by its digits, which sit high in the box.
    const QPointF middle = label.onScale ? ink.center() : box.center();
    std::optional<QPointF> clear = clearOrigin(label, anchor, box, middle, ink, around, roomyClearance);
    if (!clear) clear = clearOrigin(label, anchor, box, middle, ink, around, tightClearance);
    const QPointF origin = clear.value_or(anchor + offsetOf(label, box.size()) - middle);
    around.taken.push_back(ink.translated(origin));
    const bool linesPassBehind = label.backed && label.onScale;
    if (label.backed) around.gridHoles.push_back(grown(ink.translated(origin), knockOutMargin));
    if (linesPassBehind && !clear) around.lineHoles.push_back(grown(ink.translated(origin), lineCutMargin));

    const QRectF room = text.bounds().translated(origin);
    text.move(origin);
    if (context.page->audited) result.faults += strikesOn(text, linesPassBehind, around.strokes);
    result.place(std::move(text), {});
    return room;
}

// Cuts the lines where the holes are, so that a label there reads whole; fills stay as they are. Each line is
// cut only by the holes near it, as cutting by all of them at once is slow on a large grid.
void knockOut(std::vector<Shape>& shapes, const std::vector<QRectF>& holes) {
    if (holes.empty()) return;
    std::vector<Shape> cut;
    for (Shape& shape : shapes) {
        const qreal reach = shape.pen.widthF();
        const QRectF inked = shape.path.boundingRect().adjusted(-reach, -reach, reach, reach);
        QPainterPath near;
        near.setFillRule(Qt::WindingFill);
        for (const QRectF& hole : holes) {
            if (hole.intersects(inked)) near.addRoundedRect(hole, 3, 3);
        }
        const QPainterPath outline = shape.pen.style() == Qt::NoPen || near.isEmpty()
                                         ? QPainterPath()
                                         : QPainterPathStroker(shape.pen).createStroke(shape.path);
        if (outline.isEmpty() || !outline.intersects(near)) {
            cut.push_back(std::move(shape));
            continue;
        }
        if (shape.brush.style() != Qt::NoBrush) cut.push_back({shape.path, Qt::NoPen, shape.brush});
        cut.push_back({outline.subtracted(near), Qt::NoPen, shape.pen.brush()});
    }
    shapes = std::move(cut);
}

// Drawn at a size of its own round one point.
bool isMark(const Path& path) {
    return std::ranges::all_of(path.spots, [&path](const Spot& spot) { return spot.at == path.spots[0].at; });
}

}  // namespace

Drawing setFigure(const Figure& figure, const Context& outer) {
    Context context = outer;
    context.bold = false;
    const Point scale = scaleOf(figure);
    const auto locate = [scale](const Spot& spot) {
        return onPage(Point(spot.at.x * scale.x, spot.at.y * scale.y) + spot.shift);
    };

    // The grid lies under everything else.
    Drawing grid;
    Drawing result;
    QRectF extent;
    Surroundings around;
    for (const Path& path : figure.paths) {
        QPolygonF points;
        for (const Spot& spot : path.spots) points << locate(spot);
        const qreal overhang = path.style.arrowAtStart || path.style.arrowAtEnd ? 4 : 1.5;
        extent |= points.boundingRect().adjusted(-overhang, -overhang, overhang, overhang);
        const Ink ink = path.style.line;
        const bool isGrid = ink == Ink::Grid || ink == Ink::FineGrid;
        drawPath(path, points, context, isGrid ? grid : result);

        if (path.closed) points << points.first();
        // A shaded region may lie behind a label, but not a dot.
        if (isMark(path) && (ink != Ink::None || path.style.fill != Ink::None))
            around.strokes.marks.push_back(points);
        else if (ink != Ink::None && !isGrid)
            around.strokes.lines.push_back(points);
    }
    Drawing labels;
    for (const Label& label : figure.labels) {
        if (!label.text.empty()) extent |= drawLabel(label, locate(label.at), context, around, labels);
    }
    if (!figure.caption.empty()) {
        const Label caption{.text = figure.caption, .direction = towards::bottom, .ink = Ink::Muted};
        extent |= drawLabel(caption, {extent.center().x(), extent.bottom()}, context, around, labels);
    }
    knockOut(grid.shapes, around.gridHoles);
    knockOut(result.shapes, around.lineHoles);
    result.shapes.insert(result.shapes.begin(), std::make_move_iterator(grid.shapes.begin()),
                         std::make_move_iterator(grid.shapes.end()));
    result.place(std::move(labels), {});

    // Whole pixels keep a grid as sharp on the page as it is here.
    const QRect frame = extent.toAlignedRect();
    const qreal ascent = std::round(frame.height() / 2.0 + context.axis());
    result.move({0.0 - frame.left(), -frame.top() - ascent});
    result.width = frame.width();
    result.ascent = ascent;
    result.descent = frame.height() - ascent;
    result.reserve = 0;
    result.describe(Control::Kind::Picture, QString::fromStdString(figure.description));
    return result;
}

}  // namespace tickmark::typeset
