// The rounded rectangle that cards, buttons, boxes and rings are made of.
#pragma once

#include <QColor>
#include <QQuickItem>

class QQuickRectangle;

namespace tickmark {

// A tile's outline, set as a rectangle's border is.
class TileBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(double width MEMBER width_ NOTIFY changed)

public:
    using QObject::QObject;
    QColor color() const { return color_; }
    double width() const { return width_; }

signals:
    void changed();

private:
    QColor color_ = Qt::transparent;
    double width_ = 1;
};

// Stays smooth on a scaled stage. The software renderer stretches a rectangle's corners as pictures, so
// the rectangle that a tile shows is laid out in the window's own pixels and scaled back to the stage.
class Tile : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(tickmark::TileBorder* border READ border CONSTANT)

public:
    explicit Tile(QQuickItem* parent = nullptr);
    QColor color() const;
    void setColor(const QColor& color);
    TileBorder* border() { return &border_; }

signals:
    void colorChanged();
    void radiusChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private slots:
    void readZoom();

private:
    void layOut();

    QQuickRectangle* shape_;
    TileBorder border_;
    double radius_ = 0;
    double zoom_ = 1;
    QMetaObject::Connection zoomChanges_;
};

}  // namespace tickmark
