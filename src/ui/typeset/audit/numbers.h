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
    qreal size = 0;  // of its type, in pixels, as it is drawn
};
// Each axis's numbers stand on one side of it, so that a student reads them all the same way.
QStringList sidesChanged(const std::vector<ScaleNumber>& numbers);
// Whether a number stands in the column of an upright axis's numbers, or in the row of an across axis's,
// whose inks span the band given: it reads as one of them there, as "1, −2, −1" down the side.
bool inLineWith(const QRectF& band, bool bandAcross, const QRectF& ink);
// No number of one axis stands in line with the numbers of an axis the other way.
QStringList numbersInAnotherAxisLine(const std::vector<ScaleNumber>& numbers);
// No number is set smaller than a figure's labels, or than the words of its own figure, drawn at the size
// given: a scale reads as easily as what it measures.
QStringList numbersSetSmall(const std::vector<ScaleNumber>& numbers, qreal wordsSize);

}  // namespace tickmark::typeset
