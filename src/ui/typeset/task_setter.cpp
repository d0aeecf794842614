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
    qreal latestTab() const { return isNarrow() ? room - answer.width + lead() : unlimited; }
    bool isEquation() const { return part->prompt().source.ends_with("=$"); }
};

// Answers line up among lines whose prompts are alike in length. One far shorter than the rest keeps its
// answer near, lined up with any others of its own length.
std::vector<qreal> tabStops(const std::vector<Line>& lines, qreal reach) {
    std::vector<std::size_t> beside;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].standsBeside()) beside.push_back(index);
    }
    const auto wanted = [&](std::size_t index) {
        return std::min(lines[index].earliestTab(), lines[index].latestTab());
    };
    std::ranges::stable_sort(beside, std::greater{}, wanted);

    // Longest first, each line joins the lines before it unless its prompt ends far short of their tab stop.
    std::vector<qreal> tabs(lines.size(), 0);
    for (auto first = beside.begin(); first != beside.end();) {
        qreal tab = std::floor(std::min(wanted(*first) + 1, lines[*first].latestTab()));
        auto last = first + 1;
        for (; last != beside.end(); ++last) {
            const qreal narrowed = std::floor(std::min(tab, lines[*last].latestTab()));
            if (wanted(*last) < narrowed - reach) break;
            tab = narrowed;
        }
        for (auto next = first; next != last; ++next) tabs[*next] = tab;
        first = last;
    }
    return tabs;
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
        const qreal lead = line.lead();
        if (!line.isNarrow()) tab = std::clamp(tab, line.earliestTab(), line.room - line.answer.width + lead);
        wrapPromptAt(tab - lead - promptGap + 0.01);
        // Equals signs line up, each beside its answer.
        const qreal spare = tab - lead - promptGap - line.prompt.width;
        if (line.isEquation() && line.prompt.lastBaseline == 0 && spare > 0) {
            Drawing shifted = Drawing::gap(spare);
            shifted.append(std::move(line.prompt));
            line.prompt = std::move(shifted);
        }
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

std::vector<Drawing> setTasks(const std::vector<LetteredTask>& tasks, const Context& context, qreal width) {
    std::vector<Line> lines;
    for (const LetteredTask& next : tasks) {
        const Part* part = next.task->part < 0 ? nullptr : &context.page->sheet->parts().at(next.task->part);
        const qreal room = width - letterMargin(next, context);
        lines.push_back({part, room, setText(next.task->prompt, context),
                         part ? setAnswer(*part, context, room) : Drawing()});
    }

    const std::vector<qreal> tabs = tabStops(lines, std::round(8 * context.size));
    std::vector<Drawing> result;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        Drawing& row = result.emplace_back();
        if (!tasks[index].letter.isEmpty())
            row = setGlyphs(tasks[index].letter, Face::Bold, context.size, context.page->accent);
        row.place(assemble(std::move(lines[index]), tasks[index], tabs[index], context),
                  {letterMargin(tasks[index], context), 0});
    }
    return result;
}

}  // namespace tickmark::typeset
