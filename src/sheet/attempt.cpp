#include "sheet/attempt.h"

namespace tickmark {

Actions modelActions(const Sheet& sheet) {
    const Answers model = sheet.modelAnswers();
    return {{model.typed.begin(), model.typed.end()}, {model.chosen.begin(), model.chosen.end()}};
}

bool Attempt::type(std::string_view box, std::string_view text) {
    const auto found = sheet_.findBox(box);
    if (found && !marking_) answers_.typed[found.input->name] = found.input->admit(text);
    return static_cast<bool>(found);
}

bool Attempt::press(std::string_view option) {
    const auto found = sheet_.findOption(option);
    if (!found || marking_) return static_cast<bool>(found);

    if (!found.part->takesSeveral()) {
        for (const Option& other : found.part->offered()) answers_.chosen.erase(other.name);
    }
    if (answers_.chosen.erase(found.input->name) == 0) answers_.chosen.insert(found.input->name);
    return true;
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
