// Whether the figures that give lengths as numbers are drawn to them.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "sheet/sheet.h"

namespace tickmark::typeset {

// A length that a label gives, and how long it is drawn. One in letters, such as "(x + 11)", has the length
// that the page fixes for it, in no unit, and is compared only with the others of its figure.
struct DrawnLength {
    QString text;
    qreal pixels = 0;
    qreal centimetres = 0;
    bool inLetters = false;
};

struct MeasuredFigure {
    QString name;
    bool saysNotDrawnAccurately = false;
    std::vector<DrawnLength> lengths;
};

// The length that a label gives, in centimetres, or 0 for a label that gives none, such as "x cm" or an area.
qreal centimetresIn(const QString& text);
// The length that a label gives, in centimetres or in letters, drawn so many pixels long; none for a label
// that gives no length.
std::optional<DrawnLength> lengthGiven(const Label& label, qreal pixels);

// A student takes a longer side to be a longer length, in one figure and in the figures beside it. So each
// figure shows its lengths at one scale, and the figures of a row share it, unless the figure says "Not
// drawn accurately"; even then, a longer length is drawn longer and equal ones equal. A label that gives a
// length must say which line it measures.
QStringList scaleFaults(const std::vector<std::vector<MeasuredFigure>>& rows);
// How much of a sheet a student has before her at once: a question's page whole, or a notes panel's cards
// one at a time.
enum class Seen { WholePage, CardByCard };
// The same of a sheet's figures, with all those that she sees together as one row, the pictures that a part
// offers and the last picture of each film among them, and each figure elsewhere on its own. A line among
// them that says that they are not drawn accurately says it of that row.
QStringList scaleFaults(const Sheet& sheet, Seen seen);

}  // namespace tickmark::typeset
