// A student at work on one sheet.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheet/sheet.h"

namespace tickmark {

// Answers as a student would give them: what to type into each box, and what to click in order.
struct Actions {
    std::vector<std::pair<std::string, std::string>> type;
    std::vector<std::string> press;
};

Actions modelActions(const Sheet& sheet);

class Attempt {
public:
    explicit Attempt(Sheet sheet) : sheet_(std::move(sheet)) {}

    // Each is false if the sheet has nothing of that name, and changes nothing once the sheet is marked.
    bool type(std::string_view box, std::string_view text);
    bool press(std::string_view name);
    // Gives back the names that the sheet does not have.
    std::vector<std::string> perform(const Actions& actions);

    // Marks the answers and freezes them, so that a second call gives the same marks.
    const Marking& check();

    const Sheet& sheet() const { return sheet_; }
    const Answers& answers() const { return answers_; }
    // Null until checked.
    const Marking* marking() const { return marking_ ? &*marking_ : nullptr; }

private:
    void choose(const Part& part, const Option& option);

    Sheet sheet_;
    Answers answers_;
    std::optional<Marking> marking_;
};

}  // namespace tickmark
