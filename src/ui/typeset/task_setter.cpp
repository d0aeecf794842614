#include <algorithm>
#include <map>
#include <tuple>

#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

constexpr qreal promptGap = 14;
// An answer may come this close to its prompt to stand in line with the others.
constexpr qreal closestGap = 8;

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
    qreal closestTab() const { return prompt.width + closestGap + lead(); }
    qreal latestTab() const { return room - answer.width + lead(); }
    // The same, where the right answer may go under the boxes to make way.
    qreal lastTab() const { return room - ownWidth + lead(); }
};

Drawing assemble(Line line, const LetteredTask& task, qreal tab, const Context& context) {
    const Markup& wording = task.task->prompt;
    const auto wrapPromptAt = [&](qreal width) {
        if (line.prompt.width > width) line.prompt = setText(wording, context, width);
        const QString words = (spokenLetter(task.letter) + " " + spoken(wording)).trimmed();
        line.prompt.describe(Control::Kind::Reading, words);
        if (!words.isEmpty()) line.prompt.controls.front().asks = true;
    };
    // Gives back where the verdict's controls begin among the line's.
    const auto followPromptWith = [&](Drawing verdict) {
        wrapPromptAt(line.room - verdict.width - 4);
        const std::size_t start = line.prompt.controls.size();
        line.prompt.place(std::move(verdict), {line.prompt.width + 4, line.prompt.lastBaseline / 2});
        return start;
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
            tab = std::clamp(tab, line.closestTab(), std::max(line.closestTab(), line.lastTab()));
        if (tab > line.latestTab())
            line.answer = setAnswer(*line.part, context, line.room - tab + lead, line.ownWidth);
        // An expression starts straight after its letter, however far its box stands.
        const qreal gap = line.closestTab() <= tab + 0.01 ? closestGap : promptGap;
        wrapPromptAt(tab - lead - gap + 0.01);
        const qreal centred = std::max(0.0, line.prompt.lastBaseline - line.answer.lastBaseline) / 2;
        line.prompt.place(std::move(line.answer), {tab - lead, centred});
    } else if (offersOptions(*line.part)) {
        // Beside a block of options, a cross would seem to belong to the nearest of them. It is still read
        // after them, as every part's verdict is read after its answers.
        const auto verdict = static_cast<std::ptrdiff_t>(followPromptWith(setVerdict(*line.part, context)));
        std::vector<Control>& controls = line.prompt.controls;
        const auto verdictEnd = static_cast<std::ptrdiff_t>(controls.size());
        line.prompt.stack(setOptions(*line.part, context, line.room), gapUnderPrompt + 2);
        std::rotate(controls.begin() + verdict, controls.begin() + verdictEnd, controls.end());
    } else {
        wrapPromptAt(line.room);
        line.prompt.stack(std::move(line.answer), gapUnderPrompt);
    }
    return std::move(line.prompt);
}

}  // namespace

void TabPlan::share() {
    // The last stop from which a line's right answer still fits beside its boxes, or its latest if none does.
    const auto endOf = [&](std::size_t index) {
        const Span& span = *spans[index];
        return span.roomy >= span.earliest ? span.roomy : span.latest;
    };
    const auto reaches = [&](const std::vector<std::size_t>& lines, qreal tab) {
        return std::ranges::all_of(
            lines, [&](std::size_t index) { return spans[index]->earliest <= tab && tab <= endOf(index); });
    };
    struct Stop {
        std::vector<std::size_t> lines;
        qreal at;   // which all of them reach
        qreal tab;  // where their boxes stand
    };
    // Gathers sets of lines at ever fewer stops: first the stop that the most lines can reach, and of those
    // the one that sends the fewest right answers under their boxes, then the one that wraps the fewest
    // prompts, then the leftmost.
    const auto gather = [&](std::vector<Stop> waiting) {
        std::vector<Stop> stops;
        while (!waiting.empty()) {
            std::tuple<long, long, long, qreal> best(0, 0, 0, waiting.front().at);
            for (const Stop& set : waiting) {
                std::vector<qreal> candidates{set.at};
                for (const std::size_t index : set.lines)
                    candidates.insert(candidates.end(), {spans[index]->earliest, spans[index]->preferred});
                for (const qreal tab : candidates) {
                    long reached = 0, under = 0, wrapped = 0;
                    for (const Stop& other : waiting) {
                        if (!reaches(other.lines, tab)) continue;
                        for (const std::size_t line : other.lines) {
                            ++reached;
                            under += tab > spans[line]->roomy ? 1 : 0;
                            wrapped += tab < spans[line]->preferred ? 1 : 0;
                        }
                    }
                    best = std::min(best, std::tuple(-reached, under, wrapped, tab));
                }
            }
            const qreal stop = std::get<3>(best);
            const auto sharing =
                std::ranges::partition(waiting, [&](const Stop& set) { return !reaches(set.lines, stop); });
            Stop& gathered = stops.emplace_back(Stop{{}, stop, stop + 1});
            for (const Stop& set : sharing) {
                for (const std::size_t index : set.lines) {
                    const Span& span = *spans[index];
                    gathered.lines.push_back(index);
                    gathered.tab = std::min(gathered.tab, span.roomy >= stop ? span.roomy : span.latest);
                }
            }
            gathered.tab = std::floor(gathered.tab);
            waiting.erase(sharing.begin(), sharing.end());
        }
        return stops;
    };
    std::map<int, std::vector<Stop>> columns;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        if (spans[index]) columns[groups[index]].push_back({{index}, spans[index]->earliest, 0});
    }
    std::vector<Stop> shared;
    for (auto& [group, lines] : columns)
        std::ranges::move(gather(std::move(lines)), std::back_inserter(shared));
    tabs.assign(spans.size(), 0);
    for (const Stop& stop : gather(std::move(shared))) {
        for (const std::size_t index : stop.lines) tabs[index] = stop.tab;
    }
    isMeasuring = false;
}

qreal TabPlan::tabFor(std::optional<Span> span) {
    if (isMeasuring) {
        spans.push_back(span);
        groups.push_back(group);
        return span ? span->preferred : 0;
    }
    return next < tabs.size() ? tabs[next++] : 0;
}

namespace {

std::vector<Line> measure(const std::vector<LetteredTask>& tasks, const Context& context, qreal width) {
    std::vector<Line> lines;
    for (const LetteredTask& next : tasks) {
        const Part* part = next.task->part < 0 ? nullptr : &context.page->sheet->parts().at(next.task->part);
        const qreal room = width - letterMargin(next, context);
        Line& line = lines.emplace_back(Line{part, room, setText(next.task->prompt, context)});
        if (part) line.answer = setAnswer(*part, context, room, line.ownWidth);
    }
    return lines;
}

// The lines as the plan's first setting measured them, if it measured these.
std::optional<std::vector<Line>> measuredBefore(const std::vector<LetteredTask>& tasks,
                                                const Context& context, qreal width, TabPlan& plan) {
    if (plan.nextMeasured >= plan.measured.size()) return std::nullopt;
    std::vector<TabPlan::Measured>& kept = plan.measured[plan.nextMeasured++];
    if (kept.size() != tasks.size()) return std::nullopt;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        if (kept[index].task != tasks[index].task ||
            kept[index].room != width - letterMargin(tasks[index], context))
            return std::nullopt;
    }
    std::vector<Line> lines;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        const Task& task = *tasks[index].task;
        const Part* part = task.part < 0 ? nullptr : &context.page->sheet->parts().at(task.part);
        TabPlan::Measured& line = kept[index];
        lines.push_back({part, line.room, std::move(line.prompt), std::move(line.answer), line.ownWidth});
    }
    return lines;
}

}  // namespace

std::vector<Drawing> setTasks(const std::vector<LetteredTask>& tasks, const Context& context, qreal width) {
    TabPlan* plan = context.tabPlan;
    if (plan) plan->startGroup();
    std::optional<std::vector<Line>> again;
    if (plan && !plan->isMeasuring) again = measuredBefore(tasks, context, width, *plan);
    std::vector<Line> lines = again ? std::move(*again) : measure(tasks, context, width);
    if (plan && plan->isMeasuring) {
        std::vector<TabPlan::Measured>& kept = plan->measured.emplace_back();
        for (std::size_t index = 0; index < tasks.size(); ++index) {
            const Line& line = lines[index];
            kept.push_back({tasks[index].task, line.room, line.prompt, line.answer, line.ownWidth});
        }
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
                const qreal earliest = line.earliestTab() <= roomy ? std::min(line.closestTab(), preferred)
                                                                   : std::min(roomy, line.room / 2);
                span = {left + earliest, left + preferred, left + roomy, left + line.lastTab()};
            } else {
                const qreal earliest = line.closestTab();
                span = {left + earliest, left + line.earliestTab(), left + roomy,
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
