// Where an axis's numbers stand.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <vector>

namespace tickmark::typeset {

// A number on an axis, by its tick.
struct ScaleNumber {
    QString text;
    QPointF tick;
    bool across;  // on an axis that runs across, rather than upwards
    QRectF ink;
};
// Each axis's numbers stand on one side of it, so that a student reads them all the same way.
QStringList sidesChanged(const std::vector<ScaleNumber>& numbers);

}  // namespace tickmark::typeset
