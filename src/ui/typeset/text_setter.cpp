/*
 * Sets markup as drawings and works out the words that a screen reader says for it. Text passes
 * through parsed nodes, then words that cannot be split, then wrapped lines, and ends as one
 * stacked drawing; embedded names branch off to the setters of boxes, figures, verdicts and the
 * like. A Context goes down with every call, copied and altered at each step, so that a box learns
 * its size, colour and neighbouring words from it. Parsed nodes are kept in the context's memo
 * when it has one, spoken texts in a table that lasts between calls.
 */
#include <algorithm>
#include <unordered_map>

#include "sheet/spoken_words.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

// What stands between two spaces, and so is never split across lines.
using Words = std::vector<Drawing>;

// Gives one entry for each forced line, each a list of words. A word opens only when something
// follows a space or a break, so two spaces in a row leave no empty word between them. Starting
// with afterSpace true ensures that there is a word to append to.
std::vector<Words> setWords(const Markup& markup, const Context& context) {
    std::vector<Words> lines(1);
    bool afterSpace = true;
    // The nodes are used by reference below, so this pointer must live as long as the loop.
    const std::shared_ptr<const std::vector<Node>> parsedNodes = parsed(markup, context);
    const std::vector<Node>& nodes = *parsedNodes;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        const Node& node = nodes[at];
        // A break opens a line even if nothing follows it; wrap then gives an empty drawing for
        // it.
        if (node.kind == Node::Kind::LineBreak) lines.emplace_back();
        if (node.kind == Node::Kind::LineBreak || node.kind == Node::Kind::Space) {
            afterSpace = true;
            continue;
        }
        if (std::exchange(afterSpace, false)) lines.back().emplace_back();
        const Context inner = node.kind == Node::Kind::Embedded ? context.beside(nodes, at) : context;
        lines.back().back().append(setMaths(node, node.bold ? inner.inBold() : inner));
    }
    return lines;
}

Drawing stacked(std::vector<Drawing> lines, qreal gap, Align align) {
    qreal widest = 0;
    for (const Drawing& line : lines) widest = std::max(widest, line.width);
    Drawing result;
    for (Drawing& line : lines) {
        const qreal x = align == Align::Centre ? (widest - line.width) / 2 : 0;
        result.stack(std::move(line), gap, x);
    }
    return result;
}

// A width that wraps the words without leaving a scrap alone on the last line.
qreal widthWithoutWidow(const Words& words, qreal width, qreal space) {
    // A dry run of wrap, giving the number of lines and the width of the last. Its test for a
    // break must stay the same as the one there, or the count will not match what is set.
    const auto wrapAt = [&](qreal limit) {
        int lines = 1;
        // Cancels the space added before the first word, so a word of 30 gives 30.
        qreal last = -space;
        for (const Drawing& word : words) {
            const bool breaks = last > 0 && last + space + word.width > limit + 0.01;
            lines += breaks ? 1 : 0;
            last = breaks ? word.width : last + space + word.width;
        }
        return std::pair(lines, last);
    };
    const auto [lines, last] = wrapAt(width);
    const qreal narrower = width * 0.86;
    // At a width of 200, a last line under 26 is a scrap, and 172 is tried instead. It is used
    // only if it takes no more lines.
    return lines > 1 && last < width * 0.13 && wrapAt(narrower).first == lines ? narrower : width;
}

// Adds at least one line, even for no words. A word wider than the width gets a line to itself and
// sticks out.
void wrap(Words words, qreal width, qreal space, std::vector<Drawing>& lines) {
    lines.emplace_back();
    for (Drawing& word : words) {
        // The 0.01 keeps a rounding error from breaking a line that fits exactly.
        if (lines.back().width > 0 && lines.back().width + space + word.width > width + 0.01)
            lines.emplace_back();
        Drawing& line = lines.back();
        line.place(std::move(word), {line.width > 0 ? line.width + space : 0, 0});
    }
}

// The words between two boxes, shared out as a student reads them: "kg Cement" is the unit of the one and the
// label of the next, ", y equals" is the next's alone, and "means" ends the one.
std::pair<QString, QString> sharedOut(const QString& between) {
    // The last comma decides, before any capital is looked at: "a, b, c" gives "a, b" and "c".
    if (const qsizetype comma = between.lastIndexOf(','); comma >= 0)
        return {between.left(comma).trimmed(), between.mid(comma + 1).trimmed()};
    const QStringList words = between.split(' ', Qt::SkipEmptyParts);
    // Starts at the second word, since a capital on the first leaves nothing to split off before
    // it.
    for (qsizetype word = 1; word < words.size(); ++word) {
        if (words[word].front().isUpper()) return {words.mid(0, word).join(' '), words.mid(word).join(' ')};
    }
    if (between.endsWith("equals")) return {"", between};
    return {between, ""};
}

}  // namespace

// Like its siblings below, returns an altered copy, so calls can be chained and the caller's
// context stays as it was.
Context Context::inColour(const QColor& other) const {
    Context result = *this;
    result.colour = other;
    return result;
}

Context Context::inBold() const {
    Context result = *this;
    result.bold = true;
    return result;
}

Context Context::atSize(qreal other) const {
    Context result = *this;
    result.size = other;
    return result;
}

Context Context::about(const QString& words) const {
    Context result = *this;
    result.subject = words;
    return result;
}

Context Context::inCell(const QString& headings) const {
    Context result = *this;
    result.cell = headings;
    return result;
}

Context Context::at(const QString& where) const {
    Context result = *this;
    // The newest place is said first: "top" within "fraction" becomes "top of the fraction".
    result.place = place.isEmpty() ? where : where + " of the " + place;
    return result;
}

Context Context::beside(const std::vector<Node>& row, std::size_t at) const {
    const auto isBox = [](const Node& node) { return node.holdsBox(); };
    const auto words = [](auto from, auto to) {
        return QString::fromStdString(spokenText(std::vector<Node>(from, to))).simplified();
    };
    const auto here = row.begin() + static_cast<std::ptrdiff_t>(at);
    // The base of the reverse iterator is the node just after the nearest box on the left, or the
    // row's beginning if there is none. So start - 1 is that box's node.
    const auto start = std::find_if(std::make_reverse_iterator(here), row.rend(), isBox).base();
    const auto end = std::find_if(here + 1, row.end(), isBox);

    Context result = *this;
    // Words are shared out only when a box stands on the other side of them. Both boxes split the
    // same words by the same rule, so in "[a] kg Cement [b]" the first takes "kg" and the second
    // "Cement", with nothing said twice or lost.
    result.before = start == row.begin() ? words(start, here) : sharedOut(words(start, here)).second;
    result.after = end == row.end() ? words(here + 1, end) : sharedOut(words(here + 1, end)).first;
    result.afterReachesBox = end != row.end();
    // "(x − [ ])² = [ ]" is heard as "open bracket x minus" and "close bracket all squared equals", as
    // spokenText says brackets: without them, it would be x minus the square.
    if (start == row.begin() && inBrackets) result.before = ("open bracket " + result.before).trimmed();
    if (start != row.begin() && (start - 1)->kind == Node::Kind::Brackets) {
        const bool powerFollows = start != row.end() && start->kind == Node::Kind::Index;
        result.before = ((powerFollows ? "close bracket all " : "close bracket ") + result.before).trimmed();
    }
    // What follows a box can say what it is: a mixed number's whole part, a root's multiplier, a power's
    // base.
    const Node::Kind next = here + 1 != row.end() ? (here + 1)->kind : Node::Kind::Space;
    if (next == Node::Kind::Fraction) result = result.at("whole number");
    if (next == Node::Kind::Root) result = result.at("number before the root");
    if (next == Node::Kind::Index) result = result.at("base");
    return result;
}

QString spokenLetter(const QString& letter) {
    return QString::fromStdString(withWordsSaid(letter.toStdString(), false));
}

QString spoken(const Markup& markup) {
    // A page is set at each spacing that it tries, and every text on it is said alike at each.
    constexpr std::size_t textsKept = 4000;
    // Keyed by the source alone, so what is said must never come to depend on the context. Results
    // are handed out by value, which lets the table be emptied at any call.
    static std::unordered_map<std::string, QString> known;
    if (const auto found = known.find(markup.source); found != known.end()) return found->second;
    if (known.size() >= textsKept) known.clear();
    return known[markup.source] = QString::fromStdString(spokenText(markup)).simplified();
}

QString spokenSentence(const Markup& markup) {
    return QString::fromStdString(startingSentence(spoken(markup).toStdString()));
}

std::shared_ptr<const std::vector<Node>> parsed(const Markup& markup, const Context& context) {
    return remembered(context.memo ? &context.memo->nodes : nullptr, markup.source,
                      [&] { return std::make_shared<const std::vector<Node>>(parseMarkup(markup.source)); });
}

Drawing setText(const Markup& markup, const Context& context, qreal width, Align align) {
    std::vector<Drawing> lines;
    const qreal space = context.size * 0.29;
    for (Words& words : setWords(markup, context)) {
        // Must come before the words are moved into wrap. Each forced line gets its own measure,
        // so one may be narrowed while its neighbours are not.
        const qreal measure = widthWithoutWidow(words, width, space);
        wrap(std::move(words), measure, space, lines);
    }
    return stacked(std::move(lines), context.size * 0.4, align);
}

// Wraps whole items as wrap does words, but without narrowing to avoid a short last line.
Drawing setFlowing(std::vector<Drawing> items, qreal width, qreal gapAcross, qreal gapDown) {
    std::vector<Drawing> lines;
    wrap(std::move(items), width, gapAcross, lines);
    return stacked(std::move(lines), gapDown, Align::Left);
}

// A leading @ or # is followed by an index into the sheet's figures or parts; a bad number or
// index throws. Any other name is looked up kind by kind, and the first match wins. An unknown
// name does not throw but gives a drawing that carries a fault.
Drawing setEmbedded(const std::string& name, const Context& context) {
    const Sheet& sheet = *context.page->sheet;
    if (name.starts_with('@')) {
        const Figure& figure = sheet.embeddedFigures().at(std::stoul(name.substr(1)));
        return context.memo ? context.memo->figures.set(figure, context) : setFigure(figure, context);
    }
    if (name.starts_with('#')) return setVerdict(sheet.parts().at(std::stoul(name.substr(1))), context);
    if (const auto box = sheet.findBox(name)) return setBox(*box.part, *box.input, context);
    if (const auto option = sheet.findOption(name)) return setOption(*option.input, context);
    if (const auto stepper = sheet.findStepper(name))
        return setStepper(*stepper.part, *stepper.input, context);
    if (const Animation* film = sheet.findAnimation(name)) return setAnimation(*film, context);
    return {.faults = {QString("[%1] belongs to no part").arg(name.c_str())}};
}

}  // namespace tickmark::typeset
