/*
 * Turns a laid-out page into a list of complaints, starting from those that the layout itself
 * recorded. One pass over the glyphs and one over the controls test each by itself and gather the
 * visible words and named controls as marks. The option cards are then tested for room for their
 * badges, and last the marks are compared pair by pair.
 */
#include "ui/typeset/audit/page.h"

#include <QFontMetricsF>
#include <algorithm>

#include "ui/typeset/audit/geometry.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {
namespace {

struct Mark {
    QString name;
    QRectF bounds;
    bool holdsText = false;
};

bool overlap(const Mark& a, const Mark& b) {
    // An option may wholly enclose another mark, whichever of the two comes first; a mark that
    // sticks out of it is still measured.
    if ((a.holdsText && a.bounds.contains(b.bounds)) || (b.holdsText && b.bounds.contains(a.bounds)))
        return false;
    // Italic letters lean a little way over their neighbours.
    const QRectF shared = a.bounds & b.bounds;
    // Both limits must be passed: a shared strip 2 wide and 20 high is let through, one 3 wide and
    // 2 high is not.
    return shared.width() > 2.5 && shared.height() > 1.5;
}

}  // namespace

QStringList faultsOn(const Drawing& page) {
    QStringList faults = page.faults;
    std::vector<Mark> marks;
    for (const Glyphs& run : page.glyphs) {
        if (run.text.trimmed().isEmpty()) continue;
        marks.push_back({'"' + run.text + '"', run.inkBounds()});
        const QFontMetricsF metrics(run.font);
        if (!std::ranges::all_of(run.text.toUcs4(),
                                 [&](uint character) { return metrics.inFontUcs4(character); })) {
            faults << QString("no font can show \"%1\"").arg(run.text);
        }
    }
    QStringList boxNames;
    for (const Control& control : page.controls) {
        if (control.name.isEmpty()) continue;
        // A screen reader tells boxes apart only by their names.
        if (control.kind == Control::Kind::Box) {
            // Each repeat is reported once, so three boxes with one name give two faults.
            if (boxNames.contains(control.description))
                faults << QString("two boxes read \"%1\"").arg(control.description);
            boxNames << control.description;
        }
        marks.push_back({control.name, control.bounds, control.kind == Control::Kind::Option});
        if (control.description.isEmpty()) faults << control.name + " has no name for a screen reader";
    }
    // A revealed option's badge, wherever a question reveals one, clear of the card's contents and of all
    // else.
    for (const Control& card : page.controls) {
        if (card.kind != Control::Kind::Option) continue;
        const QRectF badge = grown(badgeOn(card.bounds), 1);
        // Stricter than overlap: a shared patch 1 by 1 counts here.
        const auto meets = [&badge](const QRectF& other) {
            const QRectF shared = badge & other;
            return shared.width() > 0.5 && shared.height() > 0.5;
        };
        for (const Glyphs& run : page.glyphs) {
            if (!run.text.trimmed().isEmpty() && meets(run.inkBounds()))
                faults << QString("the badge of %1 lies on \"%2\"").arg(card.name, run.text);
        }
        for (const Control& other : page.controls) {
            // Nameless controls count here, though they never became marks, hence the fallback to
            // the description.
            if (&other != &card && !other.bounds.contains(card.bounds) && meets(other.bounds))
                faults << QString("the badge of %1 lies on %2")
                              .arg(card.name, other.name.isEmpty() ? other.description.left(30) : other.name);
        }
    }
    for (auto first = marks.begin(); first != marks.end(); ++first) {
        for (auto second = first + 1; second != marks.end(); ++second) {
            if (overlap(*first, *second)) faults << first->name + " overlaps " + second->name;
        }
    }
    return faults;
}

}  // namespace tickmark::typeset
