/*
 * Finds questions by name, and gathers what a sheet shows as figures or as lines of plain text.
 * textsOf sends each block of the bands through one Collector, then hands it the embedded figures
 * and the options, so the same overloads decide how each kind reads wherever it stands. Figures'
 * texts therefore come after those of all the bands.
 */
#include "inspect/contents.h"

#include <stdexcept>

namespace tickmark::inspect {
namespace {

std::string joined(const std::vector<Markup>& items) {
    std::string line;
    // The address tells which item is first, so a later item with the same text still gets its
    // separator.
    for (const Markup& item : items) line += (&item == items.data() ? "" : " | ") + plainText(item);
    return line;
}

struct Collector {
    void operator()(const Paragraph& paragraph) { add(plainText(paragraph.text)); }
    void operator()(const Spread& spread) { add(joined(spread.items)); }
    void operator()(const Key& key) {
        add(plainText(key.title));
        add(joined(key.entries));
    }

    void operator()(const Table& table) {
        for (const std::vector<Markup>& row : table.rows) add(joined(row));
    }

    void operator()(const Task& task) {
        add(plainText(task.prompt));
        // A negative part marks a task with no form to add, and must not be used as an index.
        if (task.part >= 0) add(plainText(sheet.parts()[task.part].form()));
    }

    void operator()(const Figure& figure) {
        std::vector<Markup> labels;
        for (const Label& label : figure.labels) {
            // An empty label would leave a stray separator between its neighbours.
            if (!label.text.empty()) labels.push_back(label.text);
        }
        // What a screen reader says, then what is drawn.
        add(figure.description);
        add(joined(labels));
        add(plainText(figure.caption));
    }

    void add(std::string text) {
        // Drops a text of nothing but spaces and bars, such as the " | " that joined() makes of
        // two empty cells.
        if (text.find_first_not_of(" |") != std::string::npos) texts.push_back(std::move(text));
    }

    const Sheet& sheet;
    std::vector<std::string> texts = {};
};

}  // namespace

std::vector<const Question*> questionsMatching(std::string_view prefix) {
    std::vector<const Question*> found;
    const Question* const named = questionNamed(prefix);
    for (const Unit& unit : allUnits()) {
        for (const Question& question : unit.questions) {
            // If "F3.1" is a whole name, only that question matches and "F3.17" does not; "F3."
            // names no question, so it takes both.
            const bool matches = named ? named == &question : questionName(question).starts_with(prefix);
            if (matches) found.push_back(&question);
        }
    }
    return found;
}

const Question& questionCalled(std::string_view name) {
    const Question* question = questionNamed(name);
    if (!question) throw std::invalid_argument(fmt::format("there is no question {}", name));
    return *question;
}

std::vector<Figure> figuresOf(const Sheet& sheet) {
    std::vector<Figure> figures = sheet.embeddedFigures();
    for (const Animation& film : sheet.animations()) {
        figures.push_back(film.frame(0));
        figures.push_back(film.frame(1));
    }
    for (const Part& part : sheet.parts()) {
        for (const Option& option : part.offered()) {
            if (option.picture) figures.push_back(*option.picture);
        }
    }
    return figures;
}

std::vector<std::string> textsOf(const Sheet& sheet) {
    Collector collect{sheet};
    for (const Band& band : sheet.bands()) {
        for (const Column& column : band.columns) {
            // The collector is passed as an lvalue, so each visit adds to the same texts.
            for (const Block& block : column.blocks) std::visit(collect, block);
        }
    }
    for (const Figure& figure : sheet.embeddedFigures()) collect(figure);
    for (const Part& part : sheet.parts()) {
        for (const Option& option : part.offered()) {
            collect.add(plainText(option.caption));
            if (option.picture) collect(*option.picture);
        }
    }
    return collect.texts;
}

}  // namespace tickmark::inspect
