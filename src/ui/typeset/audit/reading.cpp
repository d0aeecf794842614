#include "ui/typeset/audit/reading.h"

#include <algorithm>
#include <map>

#include "ui/theme.h"

namespace tickmark::typeset {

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

// A figure beside a question is read straight after words, those that introduce it or the question that asks
// about it: read first of all, or straight after an answer, it would be heard before anything says what it
// is.
QStringList figureFaults(const Drawing& page) {
    const auto shareWidth = [](const QRectF& one, const QRectF& other) {
        return one.left() < other.right() && other.left() < one.right();
    };
    const auto shareHeight = [](const QRectF& one, const QRectF& other) {
        return one.top() < other.bottom() && other.top() < one.bottom();
    };
    const auto isFigure = [](const Control& control) { return control.kind == Control::Kind::Picture; };
    QStringList faults;
    for (auto figure = page.controls.begin(); figure != page.controls.end(); ++figure) {
        if (!isFigure(*figure)) continue;
        const QRectF drawn = figure->bounds;
        const bool isBesideQuestion = std::ranges::any_of(page.controls, [&](const Control& other) {
            return other.asks && shareHeight(other.bounds, drawn) && !shareWidth(other.bounds, drawn);
        });
        if (!isBesideQuestion) continue;
        // Past other figures, and the ticks that their boxes and options say.
        const auto isUnread = [&](const Control& control) {
            return isFigure(control) || control.kind == Control::Kind::Tick;
        };
        auto before = figure;
        while (before != page.controls.begin() && isUnread(*(before - 1))) --before;
        const bool afterWords = before != page.controls.begin() && (before - 1)->name.isEmpty();
        if (!afterWords)
            faults << QString("\"%1\" is read before the words that introduce it")
                          .arg(figure->description.left(60));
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

QStringList auditReading(const Drawing& page) {
    constexpr qreal sideMargin = 28;
    return readingFaults(page) + figureFaults(page) + columnFaults(page, Theme::page.width() - sideMargin);
}

}  // namespace tickmark::typeset
