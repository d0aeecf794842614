/*
 * Turns a panel's marked-up text into a title and a page of sections. The text is first flattened
 * into one list of trimmed lines, with each include replaced by the lines of the file it names. A
 * reader then goes through the list once, judges each line by its opening marker and gathers
 * blocks into the current section, which goes to the page when the next section starts or the
 * lines run out. The lines are views into the stored texts, so those must outlast the reading.
 */
#include "notes/notes.h"

#include <stdexcept>
#include <utility>

#include "maths/reading.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

using Lines = std::vector<std::string_view>;
using Look = Paragraph::Look;

// Gives one more field than there are separators, so "a," gives "a" and an empty field, and empty
// text gives one empty field. Callers may therefore use front() unchecked.
Lines split(std::string_view text, char separator) {
    Lines fields;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return fields;
}

// Changes the line only when the marker matches, so a chain of calls can try one marker after
// another on the same line.
bool take(std::string_view& line, std::string_view marker) {
    if (!line.starts_with(marker)) return false;
    line = trimmed(line.substr(marker.size()));
    return true;
}

void readLines(std::string_view file, Lines& lines) {
    const auto text = notesTexts().find(file);
    if (text == notesTexts().end()) throw std::invalid_argument(fmt::format("no notes called {}", file));
    for (std::string_view line : split(text->second, '\n')) {
        if (take(line, "include:")) {
            readLines(line, lines);
        } else {
            lines.push_back(line);
        }
    }
}

NotesFigures allFigures() {
    NotesFigures all;
    for (const auto figuresOfTopic :
         {dataHandlingFigures, numberFigures, algebraFigures, shapeFigures, angleFigures,
          transformationFigures, measureFigures, graphFigures, constructionFigures}) {
        for (const auto& [name, figure] : figuresOfTopic()) {
            // emplace keeps the earlier entry and reports false for a repeated name, so a clash
            // between two topics throws instead of hiding a figure.
            if (!all.emplace(name, figure).second)
                throw std::invalid_argument(fmt::format("two figures are called {}", name));
        }
    }
    return all;
}

Figure figureNamed(std::string_view name) {
    // Built once, at the first figure that a text names. If a clash makes it throw, the next call
    // tries again.
    static const NotesFigures figures = allFigures();
    if (!figures.contains(name)) throw std::invalid_argument(fmt::format("no figure called {}", name));
    return figures.at(name)();
}

// Good for one read, which moves the notes out of it.
class Reader {
public:
    Notes read(const Lines& lines) {
        for (std::string_view line : lines) readLine(line);
        // No heading follows the last section, so it has to be closed here.
        endSection();
        return std::move(notes_);
    }

private:
    void readLine(std::string_view line) {
        // Each line closes whatever was open, and only a table row or paragraph line opens it
        // again. A blank line, heading or figure thus ends a paragraph.
        const bool follows = std::exchange(open_, false);
        if (line.empty()) return;
        if (take(line, "# ")) {
            // A panel that includes another keeps its own title.
            if (notes_.title.empty()) notes_.title = line;
        } else if (take(line, "## ")) {
            startSection(line);
        } else if (take(line, "### ")) {
            blocks().push_back(Paragraph{line, Look::Heading});
        } else if (take(line, "---")) {
            // The number is the new column's share and the first column keeps the rest: 40% gives
            // 60 and 40, and a bare divider 50 and 50.
            const double percentage = line.empty() ? 50 : readNumber(line, "%").toDouble();
            section_.columns.front().share = 100 - percentage;
            section_.columns.push_back({percentage});
        } else if (take(line, "figure:")) {
            Spread figures;
            for (const std::string_view name : split(line, ','))
                figures.items.push_back(notes_.page.embed(figureNamed(name)));
            blocks().push_back(figures);
        } else if (take(line, "|")) {
            readTableRow(line, follows);
        } else {
            readParagraph(line, follows);
        }
    }

    void readTableRow(std::string_view line, bool follows) {
        // When follows is true the line before has just added or extended a block in this column,
        // so back() is reached only when there is one.
        if (!follows || !std::holds_alternative<Table>(blocks().back())) blocks().push_back(Table{});
        Table& table = std::get<Table>(blocks().back());
        // Without this, the closing bar of "| a | b |" would add an empty third cell.
        if (line.ends_with('|')) line.remove_suffix(1);
        Lines cells = split(line, '|');
        // Only the first row settles the look. "| | Yes | No |" starts with an empty cell, so its
        // table is two-way.
        if (table.rows.empty() && cells.front().empty()) table.look = Table::Look::TwoWay;
        // A first cell that ends in a colon heads its row, as x and y do in a table of values.
        if (table.rows.empty() && cells.front().ends_with(':')) table.look = Table::Look::SideHeaded;
        if (table.look == Table::Look::SideHeaded && cells.front().ends_with(':'))
            cells.front().remove_suffix(1);
        table.rows.emplace_back(cells.begin(), cells.end());
        open_ = true;
    }

    void readParagraph(std::string_view line, bool follows) {
        // Exactly one digit, then a full stop and a space: "2. Add" is a step, but "2.5 cm" stays
        // body text. The number itself is not kept.
        const bool isStep = line.size() > 2 && line[0] >= '1' && line[0] <= '9' && line.substr(1, 2) == ". ";
        if (isStep) line.remove_prefix(3);
        const Look look = isStep             ? Look::Step
                          : take(line, "- ") ? Look::Bullet
                          : take(line, "> ") ? Look::Working
                                             : Look::Body;

        Paragraph* previous = follows ? std::get_if<Paragraph>(&blocks().back()) : nullptr;
        // An unmarked line carries on a body paragraph, bullet or step, so "- Add the" then "tops"
        // is one bullet. A line of working is never extended.
        if (previous && look == Look::Body && previous->look != Look::Working) {
            previous->text.source += fmt::format(" {}", line);
        } else {
            blocks().push_back(Paragraph{line, look});
        }
        open_ = true;
    }

    void startSection(std::string_view heading) {
        // Must come before the new heading and card are set, because it replaces section_.
        endSection();
        section_.heading = heading;
        if (heading.starts_with("Example")) section_.card = Band::Card::Example;
        if (heading.starts_with("Watch out")) section_.card = Band::Card::Warning;
    }

    void endSection() {
        // A section is kept only if its first column has a block, so the empty one that a Reader
        // starts with leaves no band.
        if (!section_.columns.front().blocks.empty()) notes_.page.fullWidth() = std::move(section_);
        // Puts back a single column, which front() and back() rely on.
        section_ = {{Column()}};
    }

    // New blocks go to the last column, so a divider sends all that follows it in the section to
    // the new one.
    std::vector<Block>& blocks() { return section_.columns.back().blocks; }

    Notes notes_;
    Band section_{{Column()}};
    bool open_ = false;  // whether the next line may carry on the last paragraph or table
};

}  // namespace

Notes readNotes(std::string_view panel) {
    Lines lines;
    readLines(panel, lines);
    return Reader().read(lines);
}

}  // namespace tickmark
