#include <algorithm>

#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

constexpr qreal promptGap = 14;

qreal letterMargin(const LetteredTask& line, const Context& context) {
    return line.letter.isEmpty() ? 0 : std::round(context.size * 2);
}

bool offersOptions(const Part& part) {
    return !part.offered().empty() && !part.offered().front().isPoint && part.form().empty();
}

// A part's boxes or options, then its tick and its right answer.
Drawing setAnswer(const Part& part, const Context& outer, qreal width) {
    const Context context = outer.about(spoken(part.prompt()));
    Drawing tick = setTick(part, context);
    Drawing shown = setShownAnswer(part, context);
    // The tick keeps clear of the badge that a revealed option wears.
    constexpr qreal badgeRoom = 6;
    Drawing result = offersOptions(part)
                         ? setOptions(part, context, width - badgeRoom - tick.width - shown.width)
                         : setText(part.form(), context, width - tick.width);
    if (offersOptions(part)) result.width += badgeRoom;

    const qreal middle = result.lastBaseline / 2;
    const bool shownFitsBeside = result.width + tick.width + shown.width <= width;
    result.place(std::move(tick), {result.width, middle});
    if (shownFitsBeside) {
        result.place(std::move(shown), {result.width, middle});
    } else {
        result.stack(std::move(shown), 4);
    }
    return result;
}

struct Line {
    const Part* part;
    qreal room;  // to the right of the letter
    Drawing prompt;
    Drawing answer;

    // A prompt wraps to make way for a narrow answer; a wide one must find room as it is.
    bool isNarrow() const { return answer.width <= room / 2; }
    bool standsBeside() const {
        const bool fits = isNarrow() || prompt.width + promptGap + answer.width <= room;
        return part && !part->goesBelow() && prompt.width > 0 && takesInput() && fits;
    }
    bool takesInput() const {
        return std::ranges::any_of(answer.controls,
                                   [](const Control& control) { return !control.name.isEmpty(); });
    }
};

qreal tabStop(const std::vector<Line>& lines) {
    qreal afterPrompts = 0;
    qreal beforeAnswers = unlimited;
    for (const Line& line : lines) {
        if (!line.standsBeside()) continue;
        afterPrompts = std::max(afterPrompts, line.prompt.width + promptGap);
        if (line.isNarrow()) beforeAnswers = std::min(beforeAnswers, line.room - line.answer.width);
    }
    return std::floor(std::min(afterPrompts + 1, beforeAnswers));
}

Drawing assemble(Line line, const LetteredTask& task, qreal tab, const Context& context) {
    const Markup& wording = task.task->prompt;
    const auto wrapPromptAt = [&](qreal width) {
        if (line.prompt.width > width) line.prompt = setText(wording, context, width);
        line.prompt.describe(Control::Kind::Reading, (task.letter + " " + spoken(wording)).trimmed());
    };
    const auto followPromptWith = [&](Drawing verdict) {
        wrapPromptAt(line.room - verdict.width - 4);
        line.prompt.place(std::move(verdict), {line.prompt.width + 4, line.prompt.lastBaseline / 2});
    };
    const qreal gapUnderPrompt = std::clamp(context.spacing.gap * 0.6, 5.0, 10.0);
    if (!line.part) {
        wrapPromptAt(line.room);
    } else if (line.prompt.width == 0) {
        return std::move(line.answer);
    } else if (!line.takesInput()) {
        followPromptWith(std::move(line.answer));
    } else if (line.standsBeside()) {
        if (!line.isNarrow()) {
            tab = std::clamp(tab, line.prompt.width + promptGap, line.room - line.answer.width);
        }
        wrapPromptAt(tab - promptGap + 0.01);
        const qreal centred = std::max(0.0, line.prompt.lastBaseline - line.answer.lastBaseline) / 2;
        line.prompt.place(std::move(line.answer), {tab, centred});
    } else if (offersOptions(*line.part)) {
        // Beside a block of options, a cross would seem to belong to the nearest of them.
        followPromptWith(setVerdict(*line.part, context));
        line.prompt.stack(setOptions(*line.part, context, line.room), gapUnderPrompt + 2);
    } else {
        wrapPromptAt(line.room);
        line.prompt.stack(std::move(line.answer), gapUnderPrompt);
    }
    return std::move(line.prompt);
}

}  // namespace

std::vector<Drawing> setTasks(const std::vector<LetteredTask>& tasks, const Context& context, qreal width) {
    std::vector<Line> lines;
    for (const LetteredTask& next : tasks) {
        const Part* part = next.task->part < 0 ? nullptr : &context.page->sheet->parts().at(next.task->part);
        const qreal room = width - letterMargin(next, context);
        lines.push_back({part, room, setText(next.task->prompt, context),
                         part ? setAnswer(*part, context, room) : Drawing()});
    }

    const qreal tab = tabStop(lines);
    std::vector<Drawing> result;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        Drawing& row = result.emplace_back();
        if (!tasks[index].letter.isEmpty())
            row = setGlyphs(tasks[index].letter, Face::Bold, context.size, context.page->accent);
        row.place(assemble(std::move(lines[index]), tasks[index], tab, context),
                  {letterMargin(tasks[index], context), 0});
    }
    return result;
}

}  // namespace tickmark::typeset
