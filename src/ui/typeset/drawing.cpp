/*
 * Builds drawings out of measured text and strokes, joins them into larger ones and paints the
 * result. A piece starts with its baseline at the origin; joining shifts its contents into the
 * coordinates of the drawing that takes it in, so that one flat list each of shapes, glyphs and
 * controls is left to paint or audit. Widths and ink boxes come from caches that all drawings
 * share.
 */
#include "ui/typeset/drawing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <map>

#include "ui/theme.h"

namespace tickmark::typeset {
namespace {

// A font with the widths of the words it has set: measuring is most of the cost of a layout.
class MeasuredFont {
public:
    MeasuredFont(Face face, int size)
        : font(face == Face::Text || face == Face::Bold ? Theme::textFont : Theme::mathsFont) {
        font.setPixelSize(size);
        font.setItalic(face == Face::Variable);
        if (face == Face::Bold) font.setWeight(QFont::DemiBold);
        if (face == Face::BoldVariable) font.setWeight(QFont::Bold);
        // Hinting would make widths depend on the window's scale.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
    }

    // A full cache is emptied whole rather than word by word; the width is returned by value, so
    // clearing cannot disturb a caller.
    qreal widthOf(const QString& text) {
        if (const auto known = widths_.constFind(text); known != widths_.cend()) return *known;
        if (widths_.size() >= wordsKept) widths_.clear();
        return widths_[text] = QFontMetricsF(font).horizontalAdvance(text);
    }

    QFont font;

private:
    static constexpr int wordsKept = 2000;
    QHash<QString, qreal> widths_;
};

// The reference stays good as more fonts are added, since a map does not move its elements.
MeasuredFont& fontFor(Face face, int size) {
    static std::map<std::pair<Face, int>, MeasuredFont> fonts;
    return fonts.try_emplace({face, size}, face, size).first->second;
}

// With y downwards this turns rightwards into upwards: (10, 0) goes to (0, -10), and (0, 10) to
// (10, 0).
const QTransform quarterTurn = QTransform().rotate(-90);

// A word's ink, as it stands unturned at the origin. Measuring it shapes the word afresh, and a figure's
// labels ask for theirs at every place that they try.
QRectF tightBoundsOf(const QFont& font, const QString& text) {
    constexpr int wordsKept = 4000;
    static QHash<std::pair<QFont, QString>, QRectF> known;
    const std::pair key(font, text);
    if (const auto found = known.constFind(key); found != known.cend()) return *found;
    if (known.size() >= wordsKept) known.clear();
    return known[key] = QFontMetricsF(font).tightBoundingRect(text);
}

template <typename Item>
void takeAll(std::vector<Item>& into, std::vector<Item>& from) {
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

QRectF Glyphs::inkBounds() const {
    const QRectF ink = tightBoundsOf(font, text);
    // Turned before it is moved, so that the ink swings about the run's own baseline point and not
    // the drawing's origin.
    return (turned ? quarterTurn.mapRect(ink) : ink).translated(at);
}

void Drawing::place(Drawing other, QPointF at) {
    other.move(at);
    // Compared before the width grows: whichever drawing reaches furthest right decides the
    // reserve. At width 100, one 30 wide placed at 50 leaves it alone; placed at 70 it sets it,
    // even to 0.
    if (at.x() + other.width >= width) reserve = other.reserve;
    width = std::max(width, at.x() + other.width);
    ascent = std::max(ascent, other.ascent);
    descent = std::max(descent, other.descent);
    takeAll(shapes, other.shapes);
    takeAll(glyphs, other.glyphs);
    takeAll(controls, other.controls);
    faults += other.faults;
}

void Drawing::append(Drawing other) {
    place(std::move(other), {width, 0});
}

void Drawing::stack(Drawing other, qreal gapAbove, qreal x) {
    // The first drawing stacked sits on the origin's baseline and its gap is ignored. After that,
    // a descent of 4, a gap of 6 and an ascent of 16 put the next baseline at 26.
    const qreal baseline = height() == 0 ? 0 : descent + gapAbove + other.ascent;
    lastBaseline = baseline + other.lastBaseline;
    place(std::move(other), {x, baseline});
}

void Drawing::move(QPointF by) {
    // Height is kept: moved down by 10, an ascent of 16 and descent of 4 become 6 and 14. The
    // width does not follow a sideways move, so callers account for that.
    ascent -= by.y();
    descent += by.y();
    for (Shape& shape : shapes) shape.path.translate(by);
    for (Glyphs& run : glyphs) run.at += by;
    for (Control& control : controls) control.bounds.translate(by);
}

void Drawing::turnUpright() {
    for (Shape& shape : shapes) shape.path = quarterTurn.map(shape.path);
    for (Glyphs& run : glyphs) {
        run.at = quarterTurn.map(run.at);
        run.turned = true;
    }
    // Read before the sizes are overwritten. A width of 40, ascent 16 and descent 4 turn into a
    // box from -16 to 4 across, which is shifted right by 16 and ends 20 wide with an ascent of
    // 40.
    const QRectF turned = quarterTurn.mapRect(bounds());
    move({-turned.left(), 0});
    width = turned.width();
    ascent = turned.height();
    descent = 0;
}

// Takes the bounds as they are now, so it is called once the contents are in place.
void Drawing::describe(Control::Kind kind, const QString& description) {
    if (!description.isEmpty()) controls.insert(controls.begin(), {kind, bounds(), description});
}

void Drawing::paint(QPainter& painter) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const Shape& shape : shapes) {
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        painter.drawPath(shape.path);
    }
    // Kept so that each turned run can be set against it and then undone; Qt applies the leftmost
    // transform first, so a run is turned, carried to its place, then mapped to the page.
    const QTransform page = painter.transform();
    for (const Glyphs& run : glyphs) {
        painter.setFont(run.font);
        painter.setPen(run.colour);
        if (run.turned)
            painter.setTransform(quarterTurn * QTransform::fromTranslate(run.at.x(), run.at.y()) * page);
        painter.drawText(run.turned ? QPointF() : run.at, run.text);
        if (run.turned) painter.setTransform(page);
    }
}

Drawing setGlyphs(const QString& text, Face face, qreal size, const QColor& colour) {
    // The serif face is small for its size, so is set larger to match the text beside it.
    const bool serif = face != Face::Text && face != Face::Bold;
    MeasuredFont& measured = fontFor(face, qRound(serif ? size * 1.18 : size));
    // The height comes from the size asked for, not the enlarged face: at size 20 a serif is set
    // at 24 pixels, yet still has ascent 16 and descent 4, so mixed faces share a line.
    return {.width = measured.widthOf(text),
            .ascent = size * 0.8,
            .descent = size * 0.2,
            .glyphs = {{text, measured.font, colour}}};
}

QPen strokePen(const QColor& colour, qreal width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

Shape stroke(std::initializer_list<QPointF> points, const QColor& colour, qreal width) {
    QPainterPath path;
    // The path stays open unless the last point repeats the first.
    path.addPolygon(QPolygonF(points));
    return {path, strokePen(colour, width)};
}

Shape roundedPatch(const QRectF& bounds, qreal radius, const QColor& colour) {
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    // Without a pen, whose stroke would spill past the edge, the patch keeps to its bounds.
    return {path, Qt::NoPen, colour};
}

}  // namespace tickmark::typeset
