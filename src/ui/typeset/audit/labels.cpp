#include "ui/typeset/audit/labels.h"

#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {

QStringList strikesOn(const Drawing& label, const Strokes& strokes) {
    QStringList faults;
    for (const Glyphs& run : label.glyphs) {
        const QRectF ink = run.inkBounds();
        if (ink.isEmpty()) continue;
        if (isStruck(ink, strokes.marks))
            faults << QString("a point or tick lies on \"%1\"").arg(run.text);
        else if (isStruck(ink, strokes.lines))
            faults << QString("a line runs through \"%1\"").arg(run.text);
        else if (isStruck(ink, strokes.rulings))
            faults << QString("a grid line runs along \"%1\"").arg(run.text);
    }
    return faults;
}

}  // namespace tickmark::typeset
