#include "ui/typeset/reading_order.h"

#include <QRegularExpression>
#include <algorithm>
#include <ranges>
#include <set>

namespace tickmark::typeset {
namespace {

int partAnswering(const Sheet& sheet, const QString& name) {
    const std::string input = name.toStdString();
    const Part* part = sheet.findBox(input).part;
    if (!part) part = sheet.findOption(input).part;
    if (!part) part = sheet.findStepper(input).part;
    return part ? part->index() : -1;
}

}  // namespace

// Whole sentences that ask nothing, as words that lead into what follows them are.
bool isLeadIn(const Control& control) {
    static const QRegularExpression sentenceEnd(R"([.?:…]$)");
    return control.kind == Control::Kind::Reading && control.part < 0 && !control.asks &&
           sentenceEnd.match(control.description).hasMatch();
}

// A column that opens with figures, beside others, would have them read before anything says what they are:
// the words that follow them are read first. Those are the words before the first question, as "The diagram
// shows…", or else the first question itself, as far as its answer. Where words above, as "Write the area of
// this rectangle", lead into several questions beside the figures, the figures are of them all, and are read
// straight after those words.
void readWordsBeforeTheirFigures(std::vector<Control>& controls, const std::vector<std::size_t>& columnStarts,
                                 bool followsWords) {
    const auto isFigure = [](const Control& control) { return control.kind == Control::Kind::Picture; };
    const auto startOfColumnAfter = [&](std::size_t at) {
        const auto next = std::ranges::upper_bound(columnStarts, at);
        return next == columnStarts.end() ? controls.size() : *next;
    };
    std::size_t resumeAt = 0;
    for (const std::size_t start : columnStarts) {
        if (start < resumeAt) continue;
        std::size_t words = start;
        while (words < controls.size() && isFigure(controls[words])) ++words;
        if (words == start || words == controls.size()) continue;
        const std::size_t columnEnd = startOfColumnAfter(words);
        const auto firstFrom = [&](std::size_t from, auto stopsAt) {
            while (from < columnEnd && !stopsAt(controls[from])) ++from;
            return from;
        };
        const auto isAnswer = [](const Control& control) { return !control.name.isEmpty(); };
        std::size_t input =
            firstFrom(words, [&](const Control& control) { return control.asks || isAnswer(control); });
        if (input == words) {
            const auto asksAnother = [&](const Control& control) {
                return control.asks && control.part != controls[words].part;
            };
            if (followsWords && start == 0 && firstFrom(words, asksAnother) < columnEnd) continue;
            input = firstFrom(words, isAnswer);
        }
        const auto at = [&](std::size_t index) {
            return controls.begin() + static_cast<std::ptrdiff_t>(index);
        };
        std::rotate(at(start), at(words), at(input));
        resumeAt = input;
    }
}

// A figure set under a question whose answers stand beside it, as "In the diagram below…" is, is read
// after the question's words and before its answers.
void readFiguresBeforeTheirAnswers(std::vector<Control>& controls) {
    const auto isFigure = [](const Control& control) {
        return control.kind == Control::Kind::Picture && control.part < 0 && control.name.isEmpty();
    };
    for (std::size_t figure = 1; figure < controls.size(); ++figure) {
        if (!isFigure(controls[figure]) || isFigure(controls[figure - 1])) continue;
        const int part = controls[figure - 1].part;
        std::size_t answers = figure;
        while (answers > 0 && part >= 0 && controls[answers - 1].part == part && !controls[answers - 1].asks)
            --answers;
        if (answers == figure || answers == 0 || !controls[answers - 1].asks ||
            controls[answers - 1].part != part)
            continue;
        std::size_t end = figure;
        while (end < controls.size() && isFigure(controls[end])) ++end;
        const auto at = [&](std::size_t index) {
            return controls.begin() + static_cast<std::ptrdiff_t>(index);
        };
        std::rotate(at(answers), at(figure), at(end));
        figure = end - 1;
    }
}

// A screen reader and the Tab key take a part's question before its answers. Answers that stand before it, in
// a figure or a table beside it, are taken after the question and whatever follows it of the same part.
void readAfterTheirQuestions(std::vector<Control>& controls, const Sheet& sheet) {
    std::set<int> asked;
    for (Control& control : controls) {
        if (control.part < 0 && !control.name.isEmpty()) control.part = partAnswering(sheet, control.name);
        if (control.asks && control.part >= 0) asked.insert(control.part);
    }
    std::map<int, std::vector<Control>> early;
    std::vector<Control> inOrder;
    std::set<int> read;
    for (Control& control : controls) {
        if (control.asks) read.insert(control.part);
        if (control.part >= 0 && asked.contains(control.part) && !read.contains(control.part)) {
            early[control.part].push_back(std::move(control));
        } else {
            inOrder.push_back(std::move(control));
        }
    }
    for (auto& [part, answers] : early) {
        const auto isOf = [part](const Control& control) { return control.part == part; };
        auto at = std::ranges::find_if(
            inOrder, [part](const Control& control) { return control.asks && control.part == part; });
        at = std::find_if_not(at, inOrder.end(), isOf);
        inOrder.insert(at, std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
    }
    controls = std::move(inOrder);
}

// The controls from the first column's start above to the end are read column by column: each column
// above, then the one below it.
void readEachInstructionWithItsColumn(std::vector<Control>& controls,
                                      const std::map<std::size_t, std::size_t>& above,
                                      const std::map<std::size_t, std::size_t>& below) {
    if (above.empty() || above.size() != below.size()) return;
    const auto ranges = [&](const std::map<std::size_t, std::size_t>& starts, std::size_t end) {
        std::map<std::size_t, std::pair<std::size_t, std::size_t>> spans;
        std::vector<std::pair<std::size_t, std::size_t>> byStart;
        for (const auto& [column, first] : starts) byStart.emplace_back(first, column);
        std::ranges::sort(byStart);
        for (std::size_t index = 0; index < byStart.size(); ++index) {
            const std::size_t last = index + 1 < byStart.size() ? byStart[index + 1].first : end;
            spans[byStart[index].second] = {byStart[index].first, last};
        }
        return spans;
    };
    const std::size_t firstBelow = std::ranges::min(below | std::views::values);
    const std::size_t firstAbove = std::ranges::min(above | std::views::values);
    const auto spansAbove = ranges(above, firstBelow);
    const auto spansBelow = ranges(below, controls.size());
    std::vector<Control> read;
    for (const auto& [column, span] : spansAbove) {
        for (const auto& [from, to] : {span, spansBelow.at(column)}) {
            for (std::size_t index = from; index < to; ++index) read.push_back(std::move(controls[index]));
        }
    }
    std::ranges::move(read, controls.begin() + static_cast<std::ptrdiff_t>(firstAbove));
}

}  // namespace tickmark::typeset
