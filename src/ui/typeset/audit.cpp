/*
 * Gathers the faults that separate rules find into one list, empty when none objects. A question
 * is marked and laid out once, and that drawing goes to the rules about the page, while those
 * about scales and edges read the sheet itself. Notes pass the general rules without a marking.
 */
#include "ui/typeset/audit.h"

#include <algorithm>

#include "ui/theme.h"
#include "ui/typeset/audit/drawn_edges.h"
#include "ui/typeset/audit/scales.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {

QStringList auditQuestion(const Sheet& sheet) {
    const Marking allWrong = sheet.mark({});
    const Drawing page = layOutQuestion({&sheet, Theme::brand, &allWrong, nullptr, true}, Theme::page.size());
    QStringList faults = faultsOn(page) + scaleFaults(sheet, Seen::WholePage) + drawnEdgeFaults(sheet);
    faults << auditReading(page) << answersUnderTheirBoxes(page);

    const auto expectOnce = [&](const std::string& name) {
        // A count of 0 means a control left off the page, 2 one laid out twice.
        const auto count = std::ranges::count(page.controls, QString::fromStdString(name), &Control::name);
        if (count != 1) faults << QString("%1 is shown %2 times").arg(name.c_str()).arg(count);
    };
    for (const Part& part : sheet.parts()) {
        for (const Box& box : part.boxes()) expectOnce(box.name);
        for (const Option& option : part.offered()) expectOnce(option.name);
        for (const Stepper& stepper : part.steppers()) expectOnce(stepper.name);
    }
    for (const Animation& film : sheet.animations()) {
        const auto boundsAt = [&](double progress) {
            return layOutFigure({&sheet, Theme::brand}, film.frame(progress)).bounds();
        };
        // Each sampled frame must have the bounds of the one at progress 0, so a film that grows
        // halfway is reported.
        for (const double progress : {0.1, 0.2, 0.25, 0.33, 0.4, 0.5, 0.6, 0.66, 0.75, 1.0}) {
            if (boundsAt(progress) != boundsAt(0))
                faults << QString("%1 leaves its frame at %2").arg(film.name.c_str()).arg(progress);
        }
    }
    // Crosses are known by how a control's description begins, so rewording that start changes
    // this count.
    const auto crossCount = std::ranges::count_if(
        page.controls, [](const Control& control) { return control.description.startsWith("Wrong."); });
    if (crossCount != sheet.marksAvailable())
        faults << QString("%1 parts show %2 crosses").arg(sheet.marksAvailable()).arg(crossCount);
    return faults;
}

QStringList auditNotes(const Sheet& notes, qreal width) {
    return faultsOn(layOutNotes({&notes, Theme::brand, nullptr, nullptr, true}, width)) +
           scaleFaults(notes, Seen::CardByCard) + drawnEdgeFaults(notes);
}

}  // namespace tickmark::typeset
