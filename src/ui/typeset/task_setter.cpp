#include <algorithm>
#include <tuple>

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

// A part's boxes or options, then its tick and its right answer. Beside the width of it all, gives the width
// of the boxes and the tick alone, which does not change with the length of the right answer.
Drawing setAnswer(const Part& part, const Context& outer, qreal width, qreal& ownWidth) {
    const Context context = outer.about(spoken(part.prompt()));
    Drawing tick = setTick(part, context);
    Drawing shown = setShownAnswer(part, context);
    // The tick keeps clear of the badge that a revealed option wears.
    constexpr qreal badgeRoom = 6;
    Drawing result = offersOptions(part)
                         ? setOptions(part, context, width - badgeRoom - tick.width - shown.width)
                         : setText(part.form(), context, width - tick.width);
    if (offersOptions(part)) result.width += badgeRoom;

    ownWidth = result.width + tick.width;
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
    qreal ownWidth = 0;  // of the answer, less the right answer shown beside it

    // A prompt wraps to make way for a narrow answer; a wide one must find room as it is.
    bool isNarrow() const { return ownWidth <= room / 2; }
    bool standsBeside() const {
        const bool fits = isNarrow() || prompt.width + promptGap + answer.width <= room;
        return part && !part->goesBelow() && prompt.width > 0 && takesInput() && fits;
    }
    bool takesInput() const {
        return std::ranges::any_of(answer.controls,
                                   [](const Control& control) { return !control.name.isEmpty(); });
    }
    // Words before the first box, such as a currency sign, stand to the left of the boxes' tab stop.
    qreal lead() const {
        const std::string& form = part->form().source;
        const std::string before = form.substr(0, form.find('['));
        const bool isWords =
            before.find_first_not_of(' ') != std::string::npos && before.find('$') == std::string::npos;
        const auto box = std::ranges::find(answer.controls, Control::Kind::Box, &Control::kind);
        return isWords && box != answer.controls.end() ? std::max(0.0, box->bounds.left() - 2) : 0;
    }
    // Where its boxes could stand, given the length of its prompt and the room beside it.
    qreal earliestTab() const { return prompt.width + promptGap + lead(); }
    qreal latestTab() const { return room - answer.width + lead(); }
    // The same, where the right answer may go under the boxes to make way.
    qreal lastTab() const { return room - ownWidth + lead(); }
};

Drawing assemble(Line line, const LetteredTask& task, qreal tab, const Context& context) {
    const Markup& wording = task.task->prompt;
    const auto wrapPromptAt = [&](qreal width) {
        if (line.prompt.width > width) line.prompt = setText(wording, context, width);
        const QString words = (task.letter + " " + spoken(wording)).trimmed();
        line.prompt.describe(Control::Kind::Reading, words);
        if (!words.isEmpty()) line.prompt.controls.front().asks = true;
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
        const qreal lead = line.lead();
        if (!line.isNarrow())
            tab = std::clamp(tab, line.earliestTab(), std::max(line.earliestTab(), line.lastTab()));
        if (tab > line.latestTab())
            line.answer = setAnswer(*line.part, context, line.room - tab + lead, line.ownWidth);
        // An expression starts straight after its letter, however far its box stands.
        wrapPromptAt(tab - lead - promptGap + 0.01);
        const qreal centred = std::max(0.0, line.prompt.lastBaseline - line.answer.lastBaseline) / 2;
        line.prompt.place(std::move(line.answer), {tab - lead, centred});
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

void TabPlan::share() {
    const auto reaches = [&](std::size_t index, qreal tab) {
        return spans[index] && spans[index]->earliest <= tab && tab <= spans[index]->latest;
    };
    std::vector<std::size_t> waiting;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        if (spans[index]) waiting.push_back(index);
    }
    tabs.assign(spans.size(), 0);
    while (!waiting.empty()) {
        // The stop that the most lines can reach, and of those the one that sends the fewest right answers
        // under their boxes, then the one that wraps the fewest prompts, then the leftmost.
        std::optional<std::tuple<long, long, long, qreal>> best;
        for (const std::size_t index : waiting) {
            for (const qreal tab : {spans[index]->earliest, spans[index]->preferred}) {
                long reached = 0, under = 0, wrapped = 0;
                for (const std::size_t other : waiting) {
                    if (!reaches(other, tab)) continue;
                    ++reached;
                    under += tab > spans[other]->roomy ? 1 : 0;
                    wrapped += tab < spans[other]->preferred ? 1 : 0;
                }
                best = std::min(best.value_or(std::tuple(0L, 0L, 0L, tab)),
                                std::tuple(-reached, under, wrapped, tab));
            }
        }
        const qreal stop = std::get<3>(*best);
        const auto sharing =
            std::ranges::partition(waiting, [&](std::size_t index) { return !reaches(index, stop); });
        qreal tab = stop + 1;
        for (const std::size_t index : sharing) {
            const Span& span = *spans[index];
            tab = std::min(tab, span.roomy >= stop ? span.roomy : span.latest);
        }
        for (const std::size_t index : sharing) tabs[index] = std::floor(tab);
        waiting.erase(sharing.begin(), sharing.end());
    }
    isMeasuring = false;
}

qreal TabPlan::tabFor(std::optional<Span> span) {
    if (isMeasuring) {
        spans.push_back(span);
        return span ? span->preferred : 0;
    }
    return next < tabs.size() ? tabs[next++] : 0;
}

std::vector<Drawing> setTasks(const std::vector<LetteredTask>& tasks, const Context& context, qreal width) {
    std::vector<Line> lines;
    for (const LetteredTask& next : tasks) {
        const Part* part = next.task->part < 0 ? nullptr : &context.page->sheet->parts().at(next.task->part);
        const qreal room = width - letterMargin(next, context);
        Line& line = lines.emplace_back(Line{part, room, setText(next.task->prompt, context)});
        if (part) line.answer = setAnswer(*part, context, room, line.ownWidth);
    }

    std::vector<Drawing> result;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        const Line& line = lines[index];
        const qreal left = context.left + letterMargin(tasks[index], context);
        std::optional<TabPlan::Span> span;
        if (line.standsBeside()) {
            // A prompt too long for its line may wrap to as little as half of it, to make way for a narrow
            // answer.
            const qreal roomy = line.latestTab();
            if (line.isNarrow()) {
                const qreal preferred = std::min(line.earliestTab(), roomy);
                const qreal earliest =
                    line.earliestTab() <= roomy ? preferred : std::min(roomy, line.room / 2);
                span = {left + earliest, left + preferred, left + roomy, left + line.lastTab()};
            } else {
                const qreal earliest = line.earliestTab();
                span = {left + earliest, left + earliest, left + roomy,
                        left + std::max(earliest, line.lastTab())};
            }
        }
        TabPlan alone;
        const qreal tab = (context.tabPlan ? *context.tabPlan : alone).tabFor(span) - left;
        Drawing& row = result.emplace_back();
        if (!tasks[index].letter.isEmpty())
            row = setGlyphs(tasks[index].letter, Face::Bold, context.size, context.page->accent);
        const Part* part = lines[index].part;
        Drawing assembled = assemble(std::move(lines[index]), tasks[index], tab, context);
        for (Control& control : assembled.controls) control.part = part ? part->index() : -1;
        row.place(std::move(assembled), {letterMargin(tasks[index], context), 0});
    }
    return result;
}

}  // namespace tickmark::typeset
