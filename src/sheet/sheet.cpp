/*
 * Builds a question as bands of columns, each holding blocks in reading order, then marks typed
 * answers against its parts. Blocks go through add(), which puts them in the current column of the
 * last band, so columns() and nextColumn() must come before the content they place. Figures and
 * animations are held apart from the blocks, which refer to them by short bracketed markup that
 * can be resolved back.
 */
#include "sheet/sheet.h"

#include <algorithm>
#include <charconv>

namespace tickmark {
namespace {

template <typename Input>
Sheet::Found<Input> find(const std::deque<Part>& parts, const std::vector<Input>& (Part::*inputs)() const,
                         std::string_view name) {
    for (const Part& part : parts) {
        for (const Input& input : (part.*inputs)()) {
            if (input.name == name) return {&part, &input};
        }
    }
    return {};
}

}  // namespace

Part& Sheet::addPart(int skill, Markup prompt) {
    return parts_.emplace_back(static_cast<int>(parts_.size()), skill, std::move(prompt), allowed_);
}

Part& Sheet::addLetteredPart(int skill, Markup prompt) {
    Part& part = addPart(skill, std::move(prompt));
    part.tick();  // its line shows the tick, even if its boxes are placed elsewhere
    // Reads the prompt back from the part, as the argument was moved into it.
    add(Task{part.prompt(), part.index()});
    return part;
}

Part& Sheet::placedPart(int skill, const std::vector<Box>& boxes) {
    // No block is added here, yet the part takes the next index and gets a verdict like any other.
    Part& part = addPart(skill, {});
    for (const Box& box : boxes) part.place(box);
    return part;
}

void Sheet::table(std::vector<std::vector<Markup>> rows, Table::Look look) {
    add(Table{std::move(rows), look});
}

void Sheet::figure(Figure drawing) {
    add(Spread{{embed(std::move(drawing))}});
}

void Sheet::figures(std::vector<Figure> sideBySide) {
    Spread spread;
    for (Figure& drawing : sideBySide) spread.items.push_back(embed(std::move(drawing)));
    add(std::move(spread));
}

Markup Sheet::embed(Figure drawing) {
    figures_.push_back(std::move(drawing));
    // The number is the figure's place in figures_, so the third one embedded gives "[@2]".
    return fmt::format("[@{}]", figures_.size() - 1);
}

Markup Sheet::embed(Animation film) {
    return "[" + animations_.emplace_back(std::move(film)).name + "]";
}

const Figure* Sheet::embeddedFigure(const Markup& item) const {
    const std::string_view source = item.source;
    if (source.size() < 4 || !source.starts_with("[@") || !source.ends_with(']')) return nullptr;
    // Drops "[@" and "]", three characters in all: "[@12]" leaves "12".
    const std::string_view digits = source.substr(2, source.size() - 3);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing stops at the first character that is no digit, so the end is checked too: "[@1x]"
    // gives null.
    if (error != std::errc() || end != digits.data() + digits.size()) return nullptr;
    // Throws if no figure has that index. The pointer lasts only until another figure is embedded,
    // which may move the vector's contents.
    return &figures_.at(index);
}

const Animation* Sheet::embeddedAnimation(const Markup& item) const {
    const std::string_view source = item.source;
    if (source.size() < 3 || !source.starts_with('[') || !source.ends_with(']')) return nullptr;
    return findAnimation(source.substr(1, source.size() - 2));
}

void Sheet::add(Block block) {
    if (bands_.empty()) fullWidth();
    bands_.back().columns.at(column_).blocks.push_back(std::move(block));
}

Band& Sheet::columns(const std::vector<double>& shares) {
    Band& band = bands_.emplace_back();
    for (const double share : shares) band.columns.push_back({share});
    // Without this, a full-width band opened from a second column would keep index 1, and add()
    // would throw.
    column_ = 0;
    return band;
}

void Sheet::nextColumn() {
    ++column_;
}

Marking Sheet::mark(const Answers& typed) const {
    // Every rule reads a box's number with the unit that the page writes after it.
    Answers answers = typed;
    // Units from all parts are filled in before any part is judged, replacing typed ones for the
    // same box.
    for (const Part& part : parts_) {
        for (const Box& box : part.boxes()) {
            if (!box.unit.empty()) answers.units[box.name] = box.unit;
        }
    }
    Marking marking{std::vector<int>(skillCount_), {}};
    for (const Part& part : parts_) {
        marking.verdicts.push_back(part.judge(answers));
        // Throws for a skill outside 0 to skillCount_ - 1. With two skills, right answers to parts
        // of skills 0, 1 and 1 give {1, 2}.
        marking.marks.at(part.skill()) += marking.verdicts.back().right ? 1 : 0;
    }
    return marking;
}

Answers Sheet::modelAnswers() const {
    Answers answers;
    for (const Part& part : parts_) part.addModelAnswer(answers);
    return answers;
}

Sheet::Found<Box> Sheet::findBox(std::string_view name) const {
    return find(parts_, &Part::boxes, name);
}

Sheet::Found<Option> Sheet::findOption(std::string_view name) const {
    return find(parts_, &Part::offered, name);
}

Sheet::Found<Stepper> Sheet::findStepper(std::string_view name) const {
    return find(parts_, &Part::steppers, name);
}

const Animation* Sheet::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations_, name, &Animation::name);
    return found == animations_.end() ? nullptr : &*found;
}

}  // namespace tickmark
