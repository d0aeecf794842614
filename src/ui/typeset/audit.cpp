#include "ui/typeset/audit.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>

#include "ui/theme.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {
namespace {

struct Mark {
    QString name;
    QRectF bounds;
    bool holdsText = false;
};

bool crosses(const QLineF& line, const QRectF& area) {
    if (!QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(area)) return false;
    const QPolygonF edges(area);
    for (int edge = 0; edge < 4; ++edge) {
        if (line.intersects({edges[edge], edges[edge + 1]}, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return area.contains(line.p1());
}

bool overlap(const Mark& a, const Mark& b) {
    if ((a.holdsText && a.bounds.contains(b.bounds)) || (b.holdsText && b.bounds.contains(a.bounds)))
        return false;
    // Italic letters lean a little way over their neighbours.
    const QRectF shared = a.bounds & b.bounds;
    return shared.width() > 2.5 && shared.height() > 1.5;
}

QStringList faultsIn(const Drawing& page) {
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
    for (const Control& control : page.controls) {
        if (control.name.isEmpty()) continue;
        marks.push_back({control.name, control.bounds, control.kind == Control::Kind::Option});
        if (control.description.isEmpty()) faults << control.name + " has no name for a screen reader";
    }
    for (auto first = marks.begin(); first != marks.end(); ++first) {
        for (auto second = first + 1; second != marks.end(); ++second) {
            if (overlap(*first, *second)) faults << first->name + " overlaps " + second->name;
        }
    }
    return faults;
}

}  // namespace

QStringList auditQuestion(const Sheet& sheet) {
    const Marking allWrong = sheet.mark({});
    const Drawing page = layOutQuestion({&sheet, Theme::brand, &allWrong, nullptr, true}, Theme::page.size());
    QStringList faults = faultsIn(page);

    const auto expectOnce = [&](const std::string& name) {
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
        for (const double progress : {0.1, 0.2, 0.25, 0.33, 0.4, 0.5, 0.6, 0.66, 0.75, 1.0}) {
            if (boundsAt(progress) != boundsAt(0))
                faults << QString("%1 leaves its frame at %2").arg(film.name.c_str()).arg(progress);
        }
    }
    const auto crossCount = std::ranges::count_if(
        page.controls, [](const Control& control) { return control.description.startsWith("Wrong."); });
    if (crossCount != sheet.marksAvailable())
        faults << QString("%1 parts show %2 crosses").arg(sheet.marksAvailable()).arg(crossCount);
    return faults;
}

QStringList auditNotes(const Sheet& notes, qreal width) {
    return faultsIn(layOutNotes({&notes, Theme::brand, nullptr, nullptr, true}, width));
}

bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines) {
    return std::ranges::any_of(lines, [&area](const QPolygonF& line) {
        return std::ranges::adjacent_find(line, [&area](QPointF from, QPointF to) {
                   return crosses({from, to}, area);
               }) != line.end();
    });
}

QStringList strikesOn(const Drawing& label, bool linesPassBehind, const Strokes& strokes) {
    QStringList faults;
    for (const Glyphs& run : label.glyphs) {
        const QRectF ink = run.inkBounds();
        if (ink.isEmpty()) continue;
        if (isStruck(ink, strokes.marks))
            faults << QString("a point or tick lies on \"%1\"").arg(run.text);
        else if (!linesPassBehind && isStruck(ink, strokes.lines))
            faults << QString("a line runs through \"%1\"").arg(run.text);
    }
    return faults;
}

}  // namespace tickmark::typeset
