// Where the right answer that a marked page shows stands.
#pragma once

#include <QStringList>

#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// The right answer shown beside a wrong one stands beside its boxes and its cross, on their line, wherever
// that line has room for all three: from the end of its question on that line and the gap kept after a
// question, or from the line's start where the question stands above, to the page's edge or to the first
// thing further along the line and the gap kept between columns. Only where the line is too short may it
// stand under the boxes.
QStringList answersUnderTheirBoxes(const Drawing& page);

}  // namespace tickmark::typeset
