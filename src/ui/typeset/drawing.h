// Anything typeset, from one symbol to a whole page: what to paint, and where its controls stand.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <vector>

class QPainter;

namespace tickmark::typeset {

enum class Face { Text, Bold, Variable, BoldVariable, Symbol };

struct Glyphs {
    // The box round the ink itself.
    QRectF inkBounds() const;

    QString text;
    QFont font;
    QColor colour;
    QPointF at = {};      // the left end of the baseline
    bool turned = false;  // reads upwards
};

struct Shape {
    QPainterPath path;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
};

// A place that takes input, or that a screen reader should know about.
struct Control {
    // A tick is a part's verdict that its own boxes or buttons say, and so is not read again where it stands.
    enum class Kind { Box, Option, Point, StepButton, Animation, Picture, Reading, Tick, Heading };

    Kind kind;
    QRectF bounds;
    QString description;
    QString name = {};
    qreal fontSize = 0;
    QString question = {};  // what an option answers, with its part's letter: the name of its part's options
    QString details = {};   // what a film draws, step by step
    int part = -1;          // the index of the part that it answers, or whose question it reads
    bool asks = false;      // whether it reads the words of its part's question
};

// The origin is the left end of the first baseline, and y runs downwards.
struct Drawing {
    static Drawing gap(qreal width) { return {.width = width}; }

    qreal height() const { return ascent + descent; }
    QRectF bounds() const { return {0, -ascent, width, height()}; }

    // Takes in another drawing with its origin at a point, and grows to hold it.
    void place(Drawing other, QPointF at);
    // The same, along the baseline or underneath.
    void append(Drawing other);
    void stack(Drawing other, qreal gapAbove, qreal x = 0);
    void move(QPointF by);
    void turnUpright();
    // Notes that the drawing as a whole reads as this, ahead of whatever it holds.
    void describe(Control::Kind kind, const QString& description);

    void paint(QPainter& painter) const;

    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    qreal reserve = 0;  // the part of the width, at the right, that stays empty until the sheet is marked
    qreal lastBaseline = 0;
    std::vector<Shape> shapes = {};
    std::vector<Glyphs> glyphs = {};
    std::vector<Control> controls = {};
    QStringList faults = {};  // what is wrong with the layout; see audit.h
};

Drawing setGlyphs(const QString& text, Face face, qreal size, const QColor& colour);
QPen strokePen(const QColor& colour, qreal width);
Shape stroke(std::initializer_list<QPointF> points, const QColor& colour, qreal width);
Shape roundedPatch(const QRectF& bounds, qreal radius, const QColor& colour);

}  // namespace tickmark::typeset
