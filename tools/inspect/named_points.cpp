#include "inspect/named_points.h"

#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "inspect/contents.h"

namespace tickmark::inspect {
namespace {

// Every run of maths in the words of the page, its headings, parts, tables and key included.
std::vector<std::string> wordsOf(const Sheet& sheet) {
    std::vector<std::string> words;
    for (const Band& band : sheet.bands()) {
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
    return words;
}

std::set<std::string> lettersOn(const Sheet& sheet) {
    std::set<std::string> letters;
    for (const Figure& figure : figuresOf(sheet)) {
        for (const Label& label : figure.labels) letters.insert(plainText(label.text));
    }
    return letters;
}

}  // namespace

Faults unletteredPoints(const Sheet& sheet) {
    // Capitals, each with any primes: two or more of them are a line, an angle or a shape, and one is a point
    // where the words round it say so.
    static const std::regex maths(R"(\$([A-Z]'*(?:[A-Z]'*)*)\$)");
    static const std::regex point(R"([A-Z]'*)");
    static const std::regex pointBefore(R"((?:^|\W)(?:point|corner|vertex|angle|at|from|centre)\s*$)");
    static const std::regex pointAfter(R"(^\s*(?:marks|is the centre))");
    const std::set<std::string> letters = lettersOn(sheet);
    std::vector<std::string> unlettered;
    for (const std::string& words : wordsOf(sheet)) {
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

}  // namespace tickmark::inspect
