#include "ui/typeset/audit/answers.h"

#include <algorithm>
#include <optional>

#include "ui/theme.h"

namespace tickmark::typeset {
namespace {

constexpr qreal sideMargin = 28;
constexpr qreal gapAfterQuestion = 14;
constexpr qreal gutter = 28;      // between columns
constexpr qreal shownMargin = 4;  // between the cross and the green patch of the answer

bool overlapsDown(const QRectF& one, const QRectF& other) {
    return one.top() < other.bottom() && other.top() < one.bottom();
}

// What stands on the page, each thing by the box round it. A card or a patch that holds the answer lies
// behind it, and is not in its way.
std::vector<QRectF> thingsOn(const Drawing& page) {
    std::vector<QRectF> things;
    for (const Glyphs& run : page.glyphs) {
        if (!run.text.trimmed().isEmpty()) things.push_back(run.inkBounds());
    }
    for (const Shape& shape : page.shapes) things.push_back(shape.path.boundingRect());
    for (const Control& control : page.controls) things.push_back(control.bounds);
    return things;
}

// The green patches that the right answers stand on.
std::vector<QRectF> shownAnswersOn(const Drawing& page) {
    std::vector<QRectF> patches;
    for (const Shape& shape : page.shapes) {
        const QRectF patch = shape.path.boundingRect();
        const bool holdsAnswer = std::ranges::any_of(page.glyphs, [&](const Glyphs& run) {
            return run.colour == Theme::right && patch.contains(run.inkBounds().center());
        });
        if (shape.brush.style() != Qt::NoBrush && shape.pen.style() == Qt::NoPen && holdsAnswer)
            patches.push_back(patch);
    }
    return patches;
}

}  // namespace

QStringList answersUnderTheirBoxes(const Drawing& page) {
    const qreal pageRight = Theme::page.width() - sideMargin;
    const std::vector<QRectF> things = thingsOn(page);
    const std::vector<QRectF> shown = shownAnswersOn(page);
    QStringList faults;
    for (const Control& tick : page.controls) {
        if (tick.kind != Control::Kind::Tick || tick.part < 0) continue;
        const auto question = std::ranges::find_if(
            page.controls, [&](const Control& control) { return control.asks && control.part == tick.part; });
        if (question == page.controls.end()) continue;
        // The line that the boxes and the cross stand on.
        QRectF line = tick.bounds;
        for (const Control& box : page.controls) {
            const qreal middle = box.bounds.center().y();
            if (box.kind == Control::Kind::Box && box.part == tick.part && middle > tick.bounds.top() &&
                middle < tick.bounds.bottom())
                line |= box.bounds;
        }
        const auto beside = std::ranges::find_if(shown, [&](const QRectF& patch) {
            return overlapsDown(patch, line) && patch.left() >= tick.bounds.right() - 1 &&
                   patch.left() <= tick.bounds.right() + 2 * shownMargin;
        });
        const auto under = std::ranges::find_if(shown, [&](const QRectF& patch) {
            return patch.top() >= line.bottom() - 1 && patch.top() <= line.bottom() + 12 &&
                   patch.left() >= question->bounds.left() - 1 && patch.left() < tick.bounds.left();
        });
        if (beside != shown.end() || under == shown.end()) continue;

        // Where the line is free from: after the question's words beside the answer, if any.
        std::optional<qreal> questionEnds;
        for (const Glyphs& run : page.glyphs) {
            const QRectF ink = run.inkBounds();
            if (question->bounds.contains(ink.center()) && overlapsDown(ink, line))
                questionEnds = std::max(questionEnds.value_or(ink.right()), ink.right());
        }
        const qreal from = questionEnds ? *questionEnds + gapAfterQuestion : question->bounds.left();
        // What the answer starts with, such as "x =", is its own, and moves with its boxes.
        qreal starts = line.left();
        for (const QRectF& thing : things) {
            if (overlapsDown(thing, line) && thing.left() >= from - gapAfterQuestion + 1 &&
                thing.right() <= tick.bounds.right() + 0.5 && !thing.contains(tick.bounds))
                starts = std::min(starts, thing.left());
        }
        const qreal needs = tick.bounds.right() - starts + shownMargin + under->width();
        // Beside the cross, the answer's patch would stand on the cross's middle.
        const QRectF along(tick.bounds.right(), tick.bounds.center().y() - under->height() / 2, pageRight,
                           under->height());
        qreal ends = pageRight;
        for (const QRectF& thing : things) {
            if (overlapsDown(thing, along | line) && thing.left() >= tick.bounds.right() - 0.5 &&
                thing != *under && !thing.contains(tick.bounds))
                ends = std::min(ends, thing.left() - gutter);
        }
        if (from + needs <= ends)
            faults << QString(
                          "the right answer to %1 stands under its boxes, with %2 px of its line to spare")
                          .arg(question->description.section(' ', 0, 0))
                          .arg(std::round(ends - from - needs));
    }
    return faults;
}

}  // namespace tickmark::typeset
