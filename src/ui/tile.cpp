/*
 * Draws a tile through an inner rectangle that follows its size, radius, outline and window zoom.
 * A change to any of these ends in layOut, which works out the whole shape afresh, so they may
 * come in any order. The fill colour goes straight to the rectangle, which holds the only copy.
 */
#include "ui/tile.h"

#include <private/qquickrectangle_p.h>
#include <QQuickWindow>
#include <cmath>

namespace tickmark {
namespace {

// As QML rounds: halves go up.
double rounded(double value) {
    return std::floor(value + 0.5);
}

}  // namespace

Tile::Tile(QQuickItem* parent) : QQuickItem(parent), shape_(new QQuickRectangle(this)) {
    shape_->setZ(-1);
    // Scaled about its default centre, the shape would leave the tile's corner whenever the zoom
    // is not 1.
    shape_->setTransformOrigin(TopLeft);
    connect(shape_, &QQuickRectangle::colorChanged, this, &Tile::colorChanged);
    connect(this, &Tile::radiusChanged, this, &Tile::layOut);
    connect(&border_, &TileBorder::changed, this, &Tile::layOut);
    layOut();
}

QColor Tile::color() const {
    return shape_->color();
}

void Tile::setColor(const QColor& color) {
    shape_->setColor(color);
}

// The zoom is the stage's, which the main window keeps; a window without one shows the stage unscaled.
void Tile::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange) return;
    // Else a window that the tile has left would go on calling readZoom.
    disconnect(zoomChanges_);
    if (data.window) {
        const QMetaObject& window = *data.window->metaObject();
        const QMetaProperty zoom = window.property(window.indexOfProperty("zoom"));
        if (zoom.hasNotifySignal())
            zoomChanges_ = connect(data.window, zoom.notifySignal(), this,
                                   staticMetaObject.method(staticMetaObject.indexOfSlot("readZoom()")));
    }
    readZoom();
}

void Tile::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    layOut();
}

void Tile::readZoom() {
    const QVariant zoom = window() ? window()->property("zoom") : QVariant();
    zoom_ = zoom.isValid() ? zoom.toDouble() : 1;
    layOut();
}

void Tile::layOut() {
    // At a zoom of 1.25, a width of 101 becomes 126.25, is set as 126 and scales back to 100.8.
    shape_->setWidth(rounded(width() * zoom_));
    shape_->setHeight(rounded(height() * zoom_));
    shape_->setRadius(rounded(radius_ * zoom_));
    shape_->border()->setColor(border_.color());
    shape_->border()->setWidth(border_.color().alphaF() > 0 ? rounded(border_.width() * zoom_) : 0);
    shape_->setScale(1 / zoom_);
}

}  // namespace tickmark
