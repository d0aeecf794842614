#include "inspect/named_points.h"

#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "inspect/contents.h"

namespace tickmark::inspect {
namespace {

// Every run of maths in the words of a band, its heading, parts, tables and key included.
void addWordsOf(const Band& band, std::vector<std::string>& words) {
    words.push_back(band.heading.source);
    for (const Column& column : band.columns) {
        for (const Block& block : column.blocks) {
            if (const auto* paragraph = std::get_if<Paragraph>(&block))
                words.push_back(paragraph->text.source);
            if (const auto* task = std::get_if<Task>(&block)) words.push_back(task->prompt.source);
            if (const auto* table = std::get_if<Table>(&block)) {
                for (const std::vector<Markup>& row : table->rows) {
                    for (const Markup& cell : row) words.push_back(cell.source);
                }
            }
        }
    }
}

// The figures that a band spreads in its columns.
std::vector<Figure> figuresIn(const Band& band, const Sheet& sheet) {
    std::vector<Figure> figures;
    for (const Column& column : band.columns) {
        for (const Block& block : column.blocks) {
            const auto* spread = std::get_if<Spread>(&block);
            if (!spread) continue;
            for (const Markup& item : spread->items) {
                if (const Figure* figure = sheet.embeddedFigure(item)) figures.push_back(*figure);
            }
        }
    }
    return figures;
}

std::set<std::string> lettersOn(const std::vector<Figure>& figures) {
    std::set<std::string> letters;
    for (const Figure& figure : figures) {
        for (const Label& label : figure.labels) letters.insert(plainText(label.text));
    }
    return letters;
}

// A small letter that the words call an angle, a side or a length, as "the angle $x$", stands for one that a
// figure marks: an angle by a label such as "x°", and a length by one such as "x cm".
Faults undrawnQuantities(const std::vector<std::string>& texts, const std::set<std::string>& labels) {
    static const std::regex named(R"((angle|side|length)\s+\$([a-z])\$)");
    std::vector<std::string> undrawn;
    for (const std::string& words : texts) {
        for (auto run = std::sregex_iterator(words.begin(), words.end(), named);
             run != std::sregex_iterator(); ++run) {
            const std::string letter = (*run)[2];
            // As a label shows it, set as maths.
            const std::string shown = plainText(Markup("$" + letter + "$"));
            const std::regex angle("^" + shown + "(°)?$");
            const std::regex length("(^|[^A-Za-z])" + shown + "(?!°)([^A-Za-z]|$)");
            const std::regex& marked = (*run)[1] == "angle" ? angle : length;
            const bool drawn = std::ranges::any_of(
                labels, [&](const std::string& label) { return std::regex_search(label, marked); });
            if (!drawn && std::ranges::find(undrawn, letter) == undrawn.end()) undrawn.push_back(letter);
        }
    }
    if (undrawn.empty()) return {};
    return {fmt::format("the words name the angle or length {}, which no figure marks",
                        fmt::join(undrawn, ", "))};
}

Faults unletteredIn(const std::vector<std::string>& texts, const std::set<std::string>& letters) {
    // Capitals, each with any primes: two or more of them are a line, an angle or a shape, and one is a point
    // where the words round it say so.
    static const std::regex maths(R"(\$([A-Z]'*(?:[A-Z]'*)*)\$)");
    static const std::regex point(R"([A-Z]'*)");
    static const std::regex pointBefore(R"((?:^|\W)(?:point|corner|vertex|angle|at|from|centre)\s*$)");
    static const std::regex pointAfter(R"(^\s*(?:marks|is the centre))");
    std::vector<std::string> unlettered;
    for (const std::string& words : texts) {
        for (auto run = std::sregex_iterator(words.begin(), words.end(), maths);
             run != std::sregex_iterator(); ++run) {
            const std::string name = (*run)[1];
            const bool isPoint =
                name.size() > 1 && name.find_first_not_of('\'') != name.find_last_not_of('\'');
            if (!isPoint && !std::regex_search(run->prefix().str(), pointBefore) &&
                !std::regex_search(run->suffix().str(), pointAfter))
                continue;
            for (auto letter = std::sregex_iterator(name.begin(), name.end(), point);
                 letter != std::sregex_iterator(); ++letter) {
                // As a label shows it, with its primes set as such.
                const std::string lettered = plainText(Markup("$" + letter->str() + "$"));
                if (!letters.contains(lettered) &&
                    std::ranges::find(unlettered, lettered) == unlettered.end())
                    unlettered.push_back(lettered);
            }
        }
    }
    if (unlettered.empty()) return {};
    return {fmt::format("the words name the point {}, which no figure letters", fmt::join(unlettered, ", "))};
}

std::vector<std::string> wordsOf(const Sheet& sheet) {
    std::vector<std::string> words;
    for (const Band& band : sheet.bands()) addWordsOf(band, words);
    return words;
}

}  // namespace

Faults unletteredPoints(const Sheet& sheet) {
    const std::vector<std::string> words = wordsOf(sheet);
    const std::set<std::string> letters = lettersOn(figuresOf(sheet));
    Faults faults = unletteredIn(words, letters);
    for (std::string& fault : undrawnQuantities(words, letters)) faults.push_back(std::move(fault));
    return faults;
}

Faults unletteredPointsByCard(const Sheet& notes) {
    // A capital names one point all through a panel, but a small letter may stand for a length on one card
    // and an angle on the next.
    Faults faults = unletteredIn(wordsOf(notes), lettersOn(figuresOf(notes)));
    for (const Band& band : notes.bands()) {
        std::vector<std::string> words;
        addWordsOf(band, words);
        for (std::string& fault : undrawnQuantities(words, lettersOn(figuresIn(band, notes)))) {
            const std::string heading = plainText(band.heading);
            faults.push_back(heading.empty() ? fault : fmt::format("{}: {}", heading, fault));
        }
    }
    return faults;
}

}  // namespace tickmark::inspect
