// The application's own vector drawings, as QML items.
#pragma once

#include <QIcon>
#include <QQuickPaintedItem>

namespace tickmark {

// Paints at the window's resolution, however far the stage is scaled.
class PaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)

public:
    PaintedItem();

signals:
    void changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QColor color_;

private:
    void matchResolution();
};

// A line icon, by name.
class Icon : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(double weight MEMBER weight_ NOTIFY changed)

public:
    Icon() { setImplicitSize(20, 20); }
    void paint(QPainter* painter) override;

private:
    QString name_;
    double weight_ = 1.8;
};

// A ring, filled clockwise from the top.
class Ring : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(double share MEMBER share_ NOTIFY changed)
    Q_PROPERTY(double thickness MEMBER thickness_ NOTIFY changed)

public:
    void paint(QPainter* painter) override;

private:
    double share_ = 0;
    double thickness_ = 8;
};

QIcon applicationIcon();

}  // namespace tickmark
