// Laying out a whole sheet or notes panel.
#pragma once

#include <QColor>

#include "sheet/sheet.h"
#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

struct Page {
    const Sheet* sheet;
    QColor accent;
    const Marking* marking = nullptr;
    const Answers* answers = nullptr;  // for the pictures that the student builds
    bool audited = false;              // whether to look for lines through labels, which takes time
};

// The origin of each is the page's top left corner.
// A question is set as roomily as its page allows. Marking it moves nothing.
Drawing layOutQuestion(const Page& page, QSizeF size);
// Notes run as long as they need.
Drawing layOutNotes(const Page& page, qreal width);
// One picture of an animation.
Drawing layOutFigure(const Page& page, const Figure& figure);

// The badge with a tick that an option wears once it is revealed as the right one: over its card's top edge,
// near the right. The layout keeps room for it, round the card's contents and above the card.
QRectF badgeOn(const QRectF& card);

// What a screen reader says of a marked part, or of one of its boxes, options or buttons. The part's verdict
// is said whole by its last Tab stop, and each control before it says only what became of itself.
QString verdictWords(const Verdict& verdict);
QString verdictWords(const Part& part, const Verdict& verdict, const Box& box);
QString verdictWords(const Part& part, const Verdict& verdict, const Option& option, const Answers& answers);
QString verdictWords(const Part& part, const Verdict& verdict, const Stepper& stepper);

}  // namespace tickmark::typeset
