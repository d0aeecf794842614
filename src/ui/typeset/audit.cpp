#include "ui/typeset/audit.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPathStroker>
#include <algorithm>
#include <map>

#include "ui/theme.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {
namespace {

struct Mark {
    QString name;
    QRectF bounds;
    bool holdsText = false;
};

QRectF grown(const QRectF& area, qreal by) {
    return area.adjusted(-by, -by, by, by);
}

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
        const auto meets = [&badge](const QRectF& other) {
            const QRectF shared = badge & other;
            return shared.width() > 0.5 && shared.height() > 0.5;
        };
        for (const Glyphs& run : page.glyphs) {
            if (!run.text.trimmed().isEmpty() && meets(run.inkBounds()))
                faults << QString("the badge of %1 lies on \"%2\"").arg(card.name, run.text);
        }
        for (const Control& other : page.controls) {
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

namespace {

// A part's question, and where its answers stand.
struct Asked {
    const Control* question = nullptr;
    std::size_t at = 0;  // in the order that a screen reader and the Tab key take
    std::vector<std::pair<const Control*, std::size_t>> answers;
};

std::map<int, Asked> partsAsked(const Drawing& page) {
    std::map<int, Asked> parts;
    for (std::size_t at = 0; at < page.controls.size(); ++at) {
        const Control& control = page.controls[at];
        if (control.part < 0) continue;
        Asked& part = parts[control.part];
        if (control.asks && !part.question) {
            part.question = &control;
            part.at = at;
        }
        if (!control.name.isEmpty()) part.answers.emplace_back(&control, at);
    }
    std::erase_if(parts, [](const auto& part) { return !part.second.question; });
    return parts;
}

QString letterOf(const Control& question) {
    return question.description.section(' ', 0, 0);
}

// Parts are read part by part, each question before its answers, and down the page, then across. A question
// opens on its first part's control.
QStringList readingFaults(const Drawing& page) {
    QStringList faults;
    std::map<int, Asked> parts = partsAsked(page);
    std::vector<const Asked*> inOrder;
    for (const auto& [index, part] : parts) inOrder.push_back(&part);
    std::ranges::sort(inOrder, {}, &Asked::at);
    for (std::size_t index = 0; index < inOrder.size(); ++index) {
        const Asked& part = *inOrder[index];
        const QString letter = letterOf(*part.question);
        for (const auto& [answer, at] : part.answers) {
            if (at < part.at)
                faults << QString("%1 is read before its question %2").arg(answer->name, letter);
            const bool inFigure = answer->kind == Control::Kind::Point;
            if (!inFigure && answer->bounds.bottom() < part.question->bounds.top())
                faults << QString("%1 stands above its question %2").arg(answer->name, letter);
        }
        if (index == 0) continue;
        const Control& before = *inOrder[index - 1]->question;
        if (letter < letterOf(before))
            faults << QString("%1 is read before %2").arg(letterOf(before), letter);
        const QRectF here = part.question->bounds;
        if (here.top() < before.bounds.top() - 2 && here.left() < before.bounds.left() + 2)
            faults << QString("%1 stands above %2, in a column to its left").arg(letter, letterOf(before));
    }
    // The first part is the one that the question sets first, whether or not it has words of its own.
    const auto isAnswer = [](const Control& control) {
        return !control.name.isEmpty() && control.kind != Control::Kind::Animation;
    };
    const auto first = std::ranges::find_if(page.controls, isAnswer);
    if (first != page.controls.end()) {
        int firstPart = first->part;
        for (const Control& control : page.controls) {
            if (isAnswer(control)) firstPart = std::min(firstPart, control.part);
        }
        if (first->part != firstPart)
            faults << QString("the page opens on %1, not on %2")
                          .arg(first->name, parts.contains(firstPart)
                                                ? letterOf(*parts.at(firstPart).question) + "'s"
                                                : QString("the first part's"));
    }
    // An instruction with no answer of its own, such as "Complete the table", asks for the answers of the
    // table or figure after it. Answers that no question of their own asks for come after it.
    std::vector<const Control*> unasked;
    for (const Control& control : page.controls) {
        if (control.asks && control.part < 0) {
            for (const Control* answer : unasked)
                faults << QString("%1 is read before the instruction that asks for it").arg(answer->name);
            break;
        }
        if (isAnswer(control) && !parts.contains(control.part)) unasked.push_back(&control);
    }
    return faults;
}

// A figure in a column of its own is read before the questions beside it, which ask about it. A figure with
// questions above or below it is theirs, and is read with them.
QStringList figureFaults(const Drawing& page) {
    const auto shareWidth = [](const QRectF& one, const QRectF& other) {
        return one.left() < other.right() && other.left() < one.right();
    };
    const auto shareHeight = [](const QRectF& one, const QRectF& other) {
        return one.top() < other.bottom() && other.top() < one.bottom();
    };
    QStringList faults;
    for (auto question = page.controls.begin(); question != page.controls.end(); ++question) {
        if (!question->asks) continue;
        const QRectF words = question->bounds;
        for (auto figure = question + 1; figure != page.controls.end(); ++figure) {
            const QRectF drawn = figure->bounds;
            if (figure->kind != Control::Kind::Picture || !shareHeight(drawn, words) ||
                shareWidth(drawn, words))
                continue;
            const bool hasQuestions = std::ranges::any_of(page.controls, [&](const Control& other) {
                return other.asks && shareWidth(other.bounds, drawn) && !shareWidth(other.bounds, words);
            });
            if (!hasQuestions)
                faults << QString("\"%1\" is read before the figure beside it").arg(question->description);
        }
    }
    return faults;
}

// The answers that stand beside their questions share one column where they can: an answer that stands left
// of another, where its question would leave it room to stand in line with that one, clear of everything
// else.
QStringList columnFaults(const Drawing& page, qreal pageRight) {
    struct Beside {
        const Control* question;
        QRectF answer;  // its boxes
    };
    std::vector<Beside> lines;
    for (const auto& [index, part] : partsAsked(page)) {
        const QRectF question = part.question->bounds;
        QRectF answer;
        for (const auto& [control, at] : part.answers) {
            const qreal middle = control->bounds.center().y();
            const bool beside = control->kind == Control::Kind::Box &&
                                control->bounds.left() > question.right() && middle > question.top() &&
                                middle < question.bottom();
            if (beside) answer |= control->bounds;
        }
        if (answer.isEmpty()) continue;
        // An answer that opens with a word, a bracket or a root lines up by that, which is not looked for.
        const QRectF before(question.right(), answer.top(), answer.left() - question.right(),
                            answer.height());
        const auto isBefore = [&](const QRectF& ink) {
            return ink.left() > question.right() && ink.right() <= answer.left() + 1 &&
                   ink.intersects(before);
        };
        if (std::ranges::any_of(page.glyphs, [&](const Glyphs& run) { return isBefore(run.inkBounds()); }) ||
            std::ranges::any_of(page.shapes,
                                [&](const Shape& shape) { return isBefore(shape.path.boundingRect()); }))
            continue;
        lines.push_back({part.question, answer});
    }
    // Nothing else on its way there: a part or a word of another column would be in it.
    const auto isClear = [&](const Beside& line, qreal to) {
        constexpr qreal gutter = 28;  // between columns
        const QRectF way = line.answer.adjusted(0, 0, to - line.answer.left() + gutter, 0);
        return way.right() - gutter <= pageRight &&
               std::ranges::none_of(page.controls,
                                    [&](const Control& control) {
                                        return control.part != line.question->part &&
                                               control.bounds.intersects(way);
                                    }) &&
               std::ranges::none_of(page.glyphs, [&](const Glyphs& run) {
                   const QRectF ink = run.inkBounds();
                   return ink.intersects(way) && !line.answer.contains(ink);
               });
    };
    QStringList faults;
    for (const Beside& near : lines) {
        // As far right as the answers of its column reach, which is where its column ends at the least.
        qreal columnRight = 0;
        for (const Beside& other : lines) {
            if (std::abs(other.question->bounds.left() - near.question->bounds.left()) < 1)
                columnRight = std::max(columnRight, other.answer.right());
        }
        for (const Beside& far : lines) {
            // Marks of different shapes, such as a bracket and a box, start a few pixels apart.
            const qreal gap = far.answer.left() - near.answer.left();
            const bool sameColumn = std::abs(near.question->bounds.left() - far.question->bounds.left()) < 1;
            const bool fits = near.answer.right() + gap <= columnRight + 1;
            if (sameColumn && fits && gap > 6 && near.question->bounds.right() + 14 <= far.answer.left() &&
                isClear(near, far.answer.left()))
                faults << QString("the answer to %1 stands left of the answer to %2")
                              .arg(letterOf(*near.question), letterOf(*far.question));
        }
    }
    return faults;
}

}  // namespace

QStringList auditQuestion(const Sheet& sheet) {
    const Marking allWrong = sheet.mark({});
    const Drawing page = layOutQuestion({&sheet, Theme::brand, &allWrong, nullptr, true}, Theme::page.size());
    QStringList faults = faultsOn(page);
    faults << auditReading(page);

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

QStringList auditReading(const Drawing& page) {
    constexpr qreal sideMargin = 28;
    return readingFaults(page) + figureFaults(page) + columnFaults(page, Theme::page.width() - sideMargin);
}

QStringList auditNotes(const Sheet& notes, qreal width) {
    return faultsOn(layOutNotes({&notes, Theme::brand, nullptr, nullptr, true}, width));
}

bool isStruck(const QRectF& area, const std::vector<QPolygonF>& lines) {
    return std::ranges::any_of(lines, [&area](const QPolygonF& line) {
        return std::ranges::adjacent_find(line, [&area](QPointF from, QPointF to) {
                   return crosses({from, to}, area);
               }) != line.end();
    });
}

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

namespace {

qreal squaredDistanceTo(QPointF point, QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal squared = QPointF::dotProduct(along, along);
    const qreal at =
        squared == 0 ? 0 : std::clamp(QPointF::dotProduct(point - from, along) / squared, 0.0, 1.0);
    const QPointF off = point - (from + along * at);
    return QPointF::dotProduct(off, off);
}

// What a shape inks: a round-ended stroke is all within half its width of its path, which is quick to test
// along a long curve; anything else is its outline.
struct Inked {
    explicit Inked(QPainterPath area) : bounds(area.boundingRect()), area(std::move(area)) {}
    Inked(const QPainterPath& path, const QPen& pen)
        : bounds(path.boundingRect().adjusted(-pen.widthF(), -pen.widthF(), pen.widthF(), pen.widthF())),
          lines(path.toSubpathPolygons()),
          reach(pen.widthF() / 2) {}

    bool contains(QPointF point) const {
        if (!bounds.contains(point)) return false;
        if (lines.empty()) return area.contains(point);
        const auto near = [&](const QPolygonF& line, int index) {
            return squaredDistanceTo(point, line[std::max(index - 1, 0)], line[index]) <= reach * reach;
        };
        // Points along a line meet a curve's pieces in turn.
        for (const int index : {lastPiece, lastPiece + 1}) {
            if (lastLine < lines.size() && index < lines[lastLine].size() && near(lines[lastLine], index)) {
                lastPiece = index;
                return true;
            }
        }
        for (qsizetype line = 0; line < lines.size(); ++line) {
            for (int index = 0; index < lines[line].size(); ++index) {
                if (!near(lines[line], index)) continue;
                lastLine = line;
                lastPiece = index;
                return true;
            }
        }
        return false;
    }

    QRectF bounds;
    QPainterPath area;
    QList<QPolygonF> lines;
    qreal reach = 0;
    mutable qsizetype lastLine = 0;
    mutable int lastPiece = 0;
};

}  // namespace

QStringList breaksIn(const std::vector<QPolygonF>& lines, const std::vector<Shape>& shapes) {
    std::vector<Inked> inks;
    for (const Shape& shape : shapes) {
        // Apart, as a fill and the stroke round its edge would cancel where they overlap.
        if (shape.brush.style() != Qt::NoBrush) inks.emplace_back(shape.path);
        const QPen& pen = shape.pen;
        if (pen.style() == Qt::SolidLine && pen.capStyle() == Qt::RoundCap &&
            pen.joinStyle() == Qt::RoundJoin)
            inks.emplace_back(shape.path, pen);
        else if (pen.style() != Qt::NoPen)
            inks.emplace_back(QPainterPathStroker(pen).createStroke(shape.path));
    }
    // Along a line, the shape that inked the last point most often inks the next.
    std::size_t last = 0;
    const auto isInked = [&](QPointF point) {
        if (last < inks.size() && inks[last].contains(point)) return true;
        const auto found =
            std::ranges::find_if(inks, [point](const Inked& ink) { return ink.contains(point); });
        last = static_cast<std::size_t>(found - inks.begin());
        return found != inks.end();
    };
    // Close enough together that no gap wide enough to see slips between them, and clear of the very ends,
    // where a line may meet the point of an arrowhead.
    constexpr qreal step = 1.5;
    QStringList faults;
    for (const QPolygonF& line : lines) {
        qreal length = 0;
        for (int index = 1; index < line.size(); ++index)
            length += QLineF(line[index - 1], line[index]).length();
        qreal travelled = 0;
        for (int index = 1; index < line.size(); ++index) {
            const QLineF segment(line[index - 1], line[index]);
            const qreal from = travelled;
            travelled += segment.length();
            if (segment.length() == 0) continue;
            for (qreal at = std::ceil(from / step) * step; at < travelled; at += step) {
                if (at < step || at > length - step) continue;
                const QPointF point = segment.pointAt((at - from) / segment.length());
                if (isInked(point)) continue;
                faults << QString("a line from (%1, %2) to (%3, %4) is broken at (%5, %6)")
                              .arg(line.first().x(), 0, 'f', 0)
                              .arg(line.first().y(), 0, 'f', 0)
                              .arg(line.last().x(), 0, 'f', 0)
                              .arg(line.last().y(), 0, 'f', 0)
                              .arg(point.x(), 0, 'f', 0)
                              .arg(point.y(), 0, 'f', 0);
                index = static_cast<int>(line.size());
                break;
            }
        }
    }
    return faults;
}

QStringList sidesChanged(const std::vector<ScaleNumber>& numbers) {
    // An axis is known by the line that its ticks stand on.
    std::map<std::pair<bool, qint64>, std::vector<const ScaleNumber*>> axes;
    for (const ScaleNumber& number : numbers) {
        const qreal line = number.across ? number.tick.y() : number.tick.x();
        axes[{number.across, qRound64(line * 4)}].push_back(&number);
    }
    QStringList faults;
    for (const auto& [axis, onIt] : axes) {
        const auto sideOf = [across = axis.first](const ScaleNumber* number) {
            const qreal off = across ? number->ink.center().y() - number->tick.y()
                                     : number->ink.center().x() - number->tick.x();
            return off > 0;
        };
        const auto other = std::ranges::find_if(
            onIt, [&](const ScaleNumber* number) { return sideOf(number) != sideOf(onIt.front()); });
        if (other != onIt.end()) {
            faults << QString("the numbers \"%1\" and \"%2\" stand on opposite sides of their axis")
                          .arg(onIt.front()->text, (*other)->text);
        }
    }
    return faults;
}

namespace {

QPainterPath strokeOf(const QPolygonF& points, qreal width) {
    QPainterPath path;
    path.addPolygon(points);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    return stroker.createStroke(path);
}

// What a mark covers: its strokes, and the room that it closes off with its point, such as the square of a
// right angle or the wedge of an angle.
QPainterPath coverOf(const PlacedMark& mark) {
    QPolygonF round = mark.points;
    round.prepend(mark.anchor);
    qreal area = 0;
    for (qsizetype index = 0; index < round.size(); ++index) {
        const QPointF from = round[index], to = round[(index + 1) % round.size()];
        area += from.x() * to.y() - to.x() * from.y();
    }
    QPainterPath cover = strokeOf(mark.points, mark.width);
    // A tick closes off nothing, and a path of no area upsets the sums below.
    if (std::abs(area) < 2) return cover;
    QPainterPath inside;
    inside.addPolygon(round);
    inside.closeSubpath();
    return cover.united(inside);
}

// Less half a pixel all round, so that marks and lines that only meet do not count.
QPainterPath coreOf(const QPainterPath& area) {
    QPainterPathStroker edge;
    edge.setWidth(1);
    return area.subtracted(edge.createStroke(area));
}

// Inside its rim, and clear of it.
QPainterPath interiorOf(const PlacedMark& mark) {
    QPainterPath outline;
    outline.addPolygon(mark.points);
    outline.closeSubpath();
    QPainterPathStroker rim;
    rim.setWidth(mark.width + 2);
    return outline.subtracted(rim.createStroke(outline));
}

bool meet(const QPainterPath& a, const QPainterPath& b) {
    return a.controlPointRect().intersects(b.controlPointRect()) && a.intersects(b);
}

// The lines that a mark is drawn on: those that end or turn at its point, or run along its arms, such as the
// sides of an angle; those that pass through it with the mark the same on either side, such as the side that
// a tick crosses; and any solid line through it, such as a curve through a plotted cross.
bool isOwnLine(const QPolygonF& line, bool dashed, const PlacedMark& mark) {
    const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 1; };
    if (std::ranges::any_of(line, [&](QPointF point) { return near(point, mark.anchor); })) return true;
    for (qsizetype index = 0; index + 1 < line.size(); ++index) {
        const QPointF from = line[index], to = line[index + 1];
        if (squaredDistanceTo(mark.anchor, from, to) >= 1) continue;
        if (!dashed) return true;
        // Along an arm of a right angle, say.
        if (std::ranges::any_of(mark.points, [&](QPointF point) {
                return !near(point, mark.anchor) && squaredDistanceTo(point, from, to) < 1;
            }))
            return true;
        const QPointF along = (to - from) / QLineF(from, to).length();
        return std::ranges::all_of(mark.points, [&](QPointF point) {
            const QPointF arm = point - mark.anchor;
            const QPointF mirrored = mark.anchor + 2 * QPointF::dotProduct(arm, along) * along - arm;
            return std::ranges::any_of(mark.points, [&](QPointF other) { return near(other, mirrored); });
        });
    }
    return false;
}

QString placeOf(QPointF point) {
    return QString("(%1, %2)").arg(std::round(point.x())).arg(std::round(point.y()));
}

}  // namespace

QStringList namesAwayFromArcs(const std::vector<DrawnArc>& arcs, const std::vector<PlacedLabel>& labels) {
    // Beyond the rim by more than this, a label reads as standing apart from its angle.
    constexpr qreal nearRim = 12;
    constexpr qreal leeway = 5;  // degrees, for a label that leans a little over an arm
    const auto turn = [](qreal degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); };
    QStringList faults;
    for (const PlacedLabel& label : labels) {
        for (const DrawnArc& arc : arcs) {
            if (label.colour == Ink::Line || label.colour != arc.ink ||
                QLineF(label.anchor, arc.vertex).length() >= 1)
                continue;
            const QPointF towards = label.ink.center() - arc.vertex;
            const qreal way = qRadiansToDegrees(std::atan2(-towards.y(), towards.x()));
            const bool within = turn(way - arc.from + leeway) <= turn(arc.to - arc.from) + 2 * leeway;
            const qreal nearest =
                QLineF(arc.vertex, QPointF(std::clamp(arc.vertex.x(), label.ink.left(), label.ink.right()),
                                           std::clamp(arc.vertex.y(), label.ink.top(), label.ink.bottom())))
                    .length();
            if (!within || nearest > arc.radius + nearRim)
                faults << QString("\"%1\" stands away from its angle at %2")
                              .arg(label.text, placeOf(arc.vertex));
        }
    }
    return faults;
}

QStringList collisionsOf(const std::vector<PlacedMark>& marks, const std::vector<DrawnLine>& lines) {
    QStringList faults;
    std::vector<QPainterPath> cores;
    for (const PlacedMark& mark : marks) cores.push_back(coreOf(coverOf(mark)));
    for (std::size_t first = 0; first < marks.size(); ++first) {
        for (std::size_t second = 0; second < marks.size(); ++second) {
            // The line of a key, say, drawn through its own plotted square.
            if (marks[first].hollow && !marks[second].closed &&
                meet(strokeOf(marks[second].points, 0.5), interiorOf(marks[first])))
                faults << "a line runs inside the hollow mark at " + placeOf(marks[first].anchor);
            if (second <= first) continue;
            // Marks round one point, such as an angle's rim and its shading, are drawn as one.
            if (QLineF(marks[first].anchor, marks[second].anchor).length() < 1) continue;
            if (meet(cores[first], cores[second]))
                faults << "two marks lie on one another at " + placeOf(marks[first].anchor);
        }
    }
    for (const DrawnLine& line : lines) {
        // A dashed line is kept a little way off, as its dashes touching a mark read as a crossing; a solid
        // one may meet a mark, such as a match's head, but not run through it.
        const QPainterPath drawn = strokeOf(line.points, line.dashed ? line.width + 1 : 0.5);
        for (std::size_t index = 0; index < marks.size(); ++index) {
            const PlacedMark& mark = marks[index];
            if (mark.hollow && meet(drawn, interiorOf(mark)))
                faults << "a line runs inside the hollow mark at " + placeOf(mark.anchor);
            // A plotted point may lie on a solid line that it does not belong to, such as a line of best fit.
            else if ((line.dashed || !mark.filledPoint) && !isOwnLine(line.points, line.dashed, mark) &&
                     meet(drawn, cores[index]))
                faults << "a line crosses the mark at " + placeOf(mark.anchor);
        }
    }
    return faults;
}

}  // namespace tickmark::typeset
