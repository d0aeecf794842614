/*
 * Draws icons, rings and the application's icon with QPainter, at a texture size that follows the
 * window. An icon's name is looked up among the outlines, pathOf turns the outline into a path,
 * and a round pen strokes it, scaled from the grid to the item. PaintedItem repaints on its
 * changed signal, and sets the texture size anew when the item enters a window or when the item's
 * or the window's size changes.
 */
#include "ui/painted_items.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTextStream>
#include <algorithm>

#include "ui/theme.h"

namespace tickmark {
namespace {

constexpr double iconGrid = 24;

// On a grid of 24. M, L and C are as in SVG; O is a circle (centre, radius) and R a rounded rectangle.
const QHash<QString, QString> outlines{
    {"tick", "M 5 12.5 L 10 17.5 L 19 7"},
    {"close", "M 6 6 L 18 18 M 18 6 L 6 18"},
    {"back", "M 19 12 L 5 12 M 11 6 L 5 12 L 11 18"},
    {"forward", "M 5 12 L 19 12 M 13 6 L 19 12 L 13 18"},
    {"up", "M 12 19 L 12 5 M 6 11 L 12 5 L 18 11"},
    {"previous", "M 15 5 L 8 12 L 15 19"},
    {"next", "M 9 5 L 16 12 L 9 19"},
    {"plus", "M 12 5 L 12 19 M 5 12 L 19 12"},
    {"play", "M 7 4.5 L 19 12 L 7 19.5 L 7 4.5"},
    {"reset", "M 4 9 C 7 1.5 20 2.5 20 12 C 20 21 8 23 4.6 15 M 4 4 L 4 9 L 9 9"},
    {"person", "O 12 8 4 M 4.5 20.5 C 6 13.5 18 13.5 19.5 20.5"},
    {"speech",
     "M 4 5 L 20 5 L 20 16.5 L 11 16.5 L 7 20.5 L 7 16.5 L 4 16.5 L 4 5 M 8 9 L 16 9 M 8 12.5 L 13 12.5"},
    {"logout", "M 10 4 L 4.5 4 L 4.5 20 L 10 20 M 10 12 L 20.5 12 M 16.5 8 L 20.5 12 L 16.5 16"},
    {"link", "M 10 5 L 5 5 L 5 19 L 19 19 L 19 14 M 14 4 L 20 4 L 20 10 M 20 4 L 11.5 12.5"},
    {"alert", "O 12 12 9 M 12 7.5 L 12 12.8 O 12 16.3 0.25"},
    {"info", "O 12 12 9 M 12 11.2 L 12 16.5 O 12 7.7 0.25"},
    {"book",
     "M 12 6.5 C 10 4.5 6 4.3 3 5 L 3 18.5 C 6 17.8 10 18 12 20 C 14 18 18 17.8 21 18.5 L 21 5 "
     "C 18 4.3 14 4.5 12 6.5 L 12 20"},
    {"list",
     "M 3.5 6 L 5 7.5 L 8 4.5 M 3.5 12 L 5 13.5 L 8 10.5 M 3.5 18 L 5 19.5 L 8 16.5 "
     "M 12 6 L 20.5 6 M 12 12 L 20.5 12 M 12 18 L 20.5 18"},
    {"paper", "R 5 3 14 18 M 9 8 L 15 8 M 9 14.5 L 11.2 16.7 L 15.2 12.3"},
    {"target", "O 12 12 9 O 12 12 4.8 O 12 12 0.7"},
    {"trend", "M 4 4 L 4 20 L 20 20 M 7.5 15.5 L 11.5 11 L 14.5 13.5 L 19.5 7"},
    {"dice", "R 4 4 16 16 O 8.5 8.5 0.4 O 15.5 8.5 0.4 O 12 12 0.4 O 8.5 15.5 0.4 O 15.5 15.5 0.4"},
    {"five", "M 6 5 L 6 19 M 10 5 L 10 19 M 14 5 L 14 19 M 18 5 L 18 19 M 3 16 L 21 8"},
    {"pencil", "M 4 20 L 5 15 L 16 4 L 20 8 L 9 19 L 4 20 M 13.5 6.5 L 17.5 10.5"},
    {"steps", "M 3 20 L 3 15 L 9 15 L 9 10 L 15 10 L 15 5 L 21 5 L 21 20 L 3 20"},
    {"peak", "M 2.5 19.5 L 10 5 L 14.5 13.5 L 17 10 L 21.5 19.5 L 2.5 19.5"},
    {"unit1",
     "M 3 20 L 21 20 M 5 20 L 5 12 L 9.5 12 M 9.5 20 L 9.5 4.5 L 14.5 4.5 L 14.5 20 M 14.5 9 L 19 9 L 19 20"},
    {"unit2", "M 2.5 13 L 5 12 L 8 19.5 L 12 5 L 21.5 5 M 14.5 10.5 L 20 17.5 M 20 10.5 L 14.5 17.5"},
    {"unit3", "M 4 20 L 4 4 L 21 20 L 4 20 M 4 15 L 9 15 L 9 20"},
    {"star",
     "M 12 3 L 14.8 9 L 21.2 9.7 L 16.4 14.1 L 17.7 20.5 L 12 17.3 L 6.3 20.5 L 7.6 14.1 L 2.8 9.7 "
     "L 9.2 9 L 12 3"},
    {"half", "O 12 12 8.5 M 12 3.5 L 12 20.5 M 9.5 4.5 L 9.5 19.5 M 7 6 L 7 18 M 5 8 L 5 16"},
    {"pin", "M 12 22.5 C 9 18.5 5 14.5 5 9.5 C 5 0.5 19 0.5 19 9.5 C 19 14.5 15 18.5 12 22.5 O 12 9.5 1.3"},
    {"flag", "M 6 21 L 6 4 L 19 4 L 15.5 8.5 L 19 13 L 6 13"},
};

// Reads a command, then its numbers, until the text ends, so letters and numbers must be parted by
// spaces. An empty outline, as an unknown icon name gives, makes an empty path and nothing is
// drawn.
QPainterPath pathOf(QString outline) {
    QTextStream words(&outline);
    const auto number = [&words] {
        double value = 0;
        words >> value;
        return value;
    };
    QPainterPath path;
    while (!words.atEnd()) {
        QString command;
        words >> command;
        // Braces make the two calls run from left to right, so x is read before y; as plain
        // function arguments their order would not be fixed.
        const QPointF point{number(), number()};
        if (command == "M") {
            path.moveTo(point);
        } else if (command == "L") {
            path.lineTo(point);
        } else if (command == "C") {
            // The point already read is the curve's first control point, this is the second, and
            // the last pair is where the curve ends.
            const QPointF control{number(), number()};
            path.cubicTo(point, control, {number(), number()});
        } else if (command == "O") {
            const double radius = number();
            path.addEllipse(point, radius, radius);
        } else {
            // Any other command is taken as R: corner, width and height, with corners rounded by
            // 2.5.
            path.addRoundedRect({point, QSizeF{number(), number()}}, 2.5, 2.5);
        }
    }
    return path;
}

// The width is in the painter's units and scales with them: an icon's weight of 1.8 on an item 20
// wide is drawn 1.5 wide. It also makes dots of tiny circles: a radius of 0.25 with that weight
// gives one 2.3 across on the grid.
QPen roundPen(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace

PaintedItem::PaintedItem() : color_(Theme::ink) {
    setAntialiasing(true);
    connect(this, &PaintedItem::changed, this, [this] { update(); });
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    // The window is null when the item leaves its scene, and there is then nothing to follow.
    if (change != ItemSceneChange || !data.window) return;
    // UniqueConnection keeps an item that comes back to the same window from being connected
    // twice; it works with member functions, not with lambdas.
    connect(data.window, &QWindow::widthChanged, this, &PaintedItem::matchResolution, Qt::UniqueConnection);
    connect(data.window, &QWindow::heightChanged, this, &PaintedItem::matchResolution, Qt::UniqueConnection);
    matchResolution();
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    matchResolution();
}

void PaintedItem::matchResolution() {
    if (!window()) return;
    // The smaller ratio is the scale at which the whole stage fits. In a window 1.5 times the
    // stage's width and twice its height it is 1.5, and an item of 20 by 20 gets a texture of 30
    // by 30. Qt scales the painter to match, so paint goes on in the item's own units.
    const double scale =
        std::min(window()->width() / Theme::stage.width(), window()->height() / Theme::stage.height());
    setTextureSize((size() * scale).toSize());
    update();
}

void Icon::paint(QPainter* painter) {
    painter->scale(width() / iconGrid, height() / iconGrid);
    painter->strokePath(pathOf(outlines.value(name_)), roundPen(color_, weight_));
}

void Ring::paint(QPainter* painter) {
    constexpr int turn = 360 * 16;  // QPainter counts in sixteenths of a degree
    // Half the pen falls outside the line it follows, and 1 more leaves room for the smoothed
    // edge: a thickness of 8 insets the circle by 5.
    const double inset = thickness_ / 2 + 1;
    const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
    painter->setPen(roundPen(Theme::tint(color_, 0.14F), thickness_));
    painter->drawEllipse(circle);
    // Without this a round cap could leave a dot at the top for a share of 0, and a negative share
    // would run anticlockwise.
    if (share_ <= 0) return;
    painter->setPen(roundPen(color_, thickness_));
    // Angles start at three o'clock and grow anticlockwise, so a quarter turn is the top and a
    // negative span runs clockwise. A share of 0.25 spans -1440, from the top to three o'clock;
    // one above 1 stops at the full ring.
    painter->drawArc(circle, turn / 4, -qRound(turn * std::min(share_, 1.0)));
}

// Paints on a QPixmap, so the QGuiApplication must exist before this is called.
QIcon applicationIcon() {
    constexpr int side = 128;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / iconGrid, side / iconGrid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::brand);
    painter.drawRoundedRect(QRectF(0, 0, iconGrid, iconGrid), 6, 6);
    painter.strokePath(pathOf(outlines["tick"]), roundPen(Theme::brandTick, 2.8));
    // The painter has to let go of the pixmap before the return turns it into a QIcon, which
    // happens ahead of the painter's destructor.
    painter.end();
    return picture;
}

}  // namespace tickmark
