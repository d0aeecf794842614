/*
 * Takes typed text and clicks into the student's answers until the sheet is marked, and leaves
 * them as they are from then on. Names are looked up on the sheet, and an answer is stored under
 * the name that the sheet gives, not the one passed in. Whether marking_ holds a value is the
 * switch between the two states: check() fills it, and nothing here empties it.
 */
#include "sheet/attempt.h"

namespace tickmark {

Actions modelActions(const Sheet& sheet) {
    const Answers model = sheet.modelAnswers();
    Actions actions{{model.typed.begin(), model.typed.end()}, {model.chosen.begin(), model.chosen.end()}};
    // A count of 3 becomes three entries, since perform() presses once for each entry.
    for (const auto& [stepper, count] : model.presses)
        actions.press.insert(actions.press.end(), count, stepper);
    return actions;
}

bool Attempt::type(std::string_view box, std::string_view text) {
    const auto found = sheet_.findBox(box);
    if (found && !marking_) answers_.typed[found.input->name] = found.input->admit(text);
    return static_cast<bool>(found);
}

bool Attempt::press(std::string_view name) {
    if (const auto option = sheet_.findOption(name)) {
        if (!marking_) choose(*option.part, *option.input);
        return true;
    }
    if (const auto stepper = sheet_.findStepper(name)) {
        if (!marking_) ++answers_.presses[stepper.input->name];
        return true;
    }
    // A name that occurs only once on the sheet may be qualified all the same.
    const auto dot = name.find('.');
    // A retry drops everything up to the first dot, so "a.b.c" is tried as "b.c" and then "c", and
    // the recursion ends when no dot is left.
    return dot != std::string_view::npos &&
           (sheet_.findAnimation(name.substr(0, dot)) || press(name.substr(dot + 1)));
}

void Attempt::choose(const Part& part, const Option& option) {
    if (!part.takesSeveral()) {
        for (const Option& other : part.offered()) answers_.chosen.erase(other.name);
    }
    // Where several may be chosen, a second click takes the choice back. Where only one may, the
    // loop has just cleared the part's options, so a second click leaves it chosen.
    if (answers_.chosen.erase(option.name) == 0) answers_.chosen.insert(option.name);
}

std::vector<std::string> Attempt::perform(const Actions& actions) {
    std::vector<std::string> unknown;
    for (const auto& [box, text] : actions.type) {
        if (!type(box, text)) unknown.push_back(box);
    }
    for (const std::string& option : actions.press) {
        if (!press(option)) unknown.push_back(option);
    }
    return unknown;
}

const Marking& Attempt::check() {
    if (!marking_) marking_ = sheet_.mark(answers_);
    return *marking_;
}

}  // namespace tickmark
