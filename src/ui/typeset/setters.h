// The typesetters, each of which turns one kind of thing on a sheet into a drawing. They call one another, as
// a table may hold a figure whose label holds a fraction with a box in it.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "sheet/sheet.h"
#include "ui/typeset/drawing.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {

constexpr qreal unlimited = std::numeric_limits<qreal>::infinity();

// How tightly a page is set.
struct Spacing {
    qreal fontSize;
    qreal gap;
    qreal boxHeight;
    qreal rowPadding;  // above and below the contents of a table's row
};

// Where the answers of a page's lines stand. A page is set twice: first to learn where each line's answer
// could stand, then with the tab stops shared out among them.
struct TabPlan {
    struct Span {  // from the page's left edge
        qreal earliest;
        qreal preferred;  // where the prompt need not wrap, or wraps least
        qreal roomy;      // the last where the right answer still fits beside the boxes
        qreal latest;
    };
    // The lines of one column share a tab stop wherever they can, and then as many of those stops as can
    // meet do, the lines of columns near one another first. A line takes no stop where its right answer
    // would have to go under its boxes, unless it has to wherever it stands.
    void share();
    // Lines from here on are of another column, or follow another heading.
    void startGroup() { group += isMeasuring ? 1 : 0; }
    // The first time, notes where a line's answer could stand, if it stands beside its prompt at all.
    qreal tabFor(std::optional<Span> span);

    // A line's prompt and answer as the first setting sets them, before either stands at a tab stop. The
    // second setting takes them again, for the same lines.
    struct Measured {
        const Task* task;
        qreal room;
        Drawing prompt;
        Drawing answer;
        qreal ownWidth;
    };

    bool isMeasuring = true;
    std::vector<std::vector<Measured>> measured = {};  // each group of lines, in turn
    std::size_t nextMeasured = 0;
    std::vector<std::optional<Span>> spans = {};
    std::vector<int> groups = {};  // of each line
    std::vector<qreal> tabs = {};
    std::size_t next = 0;
    int group = 0;
};

struct PageMemo;
struct LabelledFigure;

// The state of the typesetting at one place on a page.
struct Context {
    enum class Depth { Line, Fraction, Index };

    Context inColour(const QColor& other) const;
    Context inBold() const;
    Context atSize(qreal other) const;
    // For the boxes within, which a screen reader needs a name for: the words they stand in...
    Context about(const QString& words) const;
    // ...the headings of their table's cell, their place in a fraction or such, and what stands beside them.
    Context inCell(const QString& headings) const;
    Context at(const QString& place) const;
    Context beside(const std::vector<Node>& row, std::size_t at) const;

    // The height of the middle of a line of text, where a fraction's bar and a box's centre lie.
    qreal axis() const { return size * 0.33; }

    const Page* page;
    Spacing spacing;
    qreal size;
    QColor colour;
    bool bold = false;
    Depth depth = Depth::Line;
    const std::vector<QString>* letters = nullptr;  // each part's letter, such as "(b)", if it has one
    QString subject = {};
    QString cell = {};
    QString place = {};
    QString before = {};           // as far as the box before, if any
    QString after = {};            // as far as the next box
    bool afterReachesBox = false;  // rather than the end of the line
    bool isPair = false;           // for the row of a pair in brackets
    bool inBrackets = false;       // for the row in other brackets, which a box at its start opens
    qreal left = 0;                // of the column, from the page's left edge
    TabPlan* tabPlan = nullptr;
    PageMemo* memo = nullptr;  // none where a figure or a text is set on its own
};

enum class Align { Left, Centre };

// What is worked out once and kept in a memo, if there is one.
template <typename Map>
typename Map::mapped_type remembered(Map* known, const typename Map::key_type& key, const auto& workOut) {
    if (!known) return workOut();
    if (const auto found = known->find(key); found != known->end()) return found->second;
    typename Map::mapped_type value = workOut();
    return (*known)[key] = std::move(value);
}

QString spoken(const Markup& markup);
// The same, begun as a sentence, as after a step's number, where "1. q is" would run on.
QString spokenSentence(const Markup& markup);
// A part's letter, "(a)", as a reader is to say it: as the letter, not the article.
QString spokenLetter(const QString& letter);
// Its nodes, parsed once however often its page is set.
std::shared_ptr<const std::vector<Node>> parsed(const Markup& markup, const Context& context);

Drawing setText(const Markup& markup, const Context& context, qreal width = unlimited,
                Align align = Align::Left);
// Drawings in rows, wrapped at a width.
Drawing setFlowing(std::vector<Drawing> items, qreal width, qreal gapAcross, qreal gapDown);
Drawing setMaths(const Node& node, const Context& context);
// Whatever [name] stands for: an input, a figure, an animation or a part's tick.
Drawing setEmbedded(const std::string& name, const Context& context);
Drawing setFigure(const Figure& figure, const Context& context);

// The figures of one page as they are set. A figure whose labels hold no input is set alike at every spacing,
// but for where it stands on the line of text round it.
class FigureMemo {
public:
    Drawing set(const Figure& figure, const Context& context);

private:
    std::map<std::tuple<const Figure*, qreal, Context::Depth>, Drawing> known_;
    std::map<std::pair<const Figure*, Context::Depth>, std::shared_ptr<const LabelledFigure>> labelled_;
};

// A page is set at each spacing that it tries, and much of it comes out alike at each: what is worked out
// once is kept while it tries them, and goes with the page.
struct PageMemo {
    std::unordered_map<std::string, std::shared_ptr<const std::vector<Node>>> nodes;
    std::map<std::pair<std::string, qreal>, Drawing> answersOnGreen;  // by the size of the text round them
    FigureMemo figures;
};

// Tables that are alike share the widths of their columns.
Drawing setTable(const Table& table, const Context& context, qreal width,
                 const std::vector<const Table*>& alike = {});

Drawing setBox(const Part& part, const Box& box, const Context& context);
Drawing setOption(const Option& option, const Context& context);
Drawing setStepper(const Part& part, const Stepper& stepper, const Context& context);
Drawing setAnimation(const Animation& film, const Context& context);
Drawing setOptions(const Part& part, const Context& context, qreal width);
// These keep their room whether or not the sheet is marked, so that marking moves nothing.
Drawing setTick(const Part& part, const Context& context);
Drawing setShownAnswer(const Part& part, const Context& context);
Drawing setVerdict(const Part& part, const Context& context);  // the two together
Drawing setCorrection(const Part& part, const Box& box, const Context& context);

// The lettered lines of one column, whose answers line up. An empty letter leaves no margin.
struct LetteredTask {
    const Task* task;
    QString letter;
};
std::vector<Drawing> setTasks(const std::vector<LetteredTask>& tasks, const Context& context, qreal width);

}  // namespace tickmark::typeset
