// What the student has typed and chosen, by name.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "maths/reading.h"

namespace tickmark {

struct Answers {
    std::string_view text(std::string_view box) const {
        const auto found = typed.find(box);
        return found == typed.end() ? std::string_view() : found->second;
    }

    // The number in a box, or no number.
    Number operator[](std::string_view box) const {
        const auto unit = units.find(box);
        return readNumber(text(box), unit == units.end() ? std::string_view() : unit->second);
    }

    bool isChosen(std::string_view option) const { return chosen.contains(option); }

    int pressesOf(std::string_view stepper) const {
        const auto found = presses.find(stepper);
        return found == presses.end() ? 0 : found->second;
    }

    std::map<std::string, std::string, std::less<>> typed;
    std::set<std::string, std::less<>> chosen;
    std::map<std::string, int, std::less<>> presses;
    // The unit that the page writes after a box, for those that have one, which its number may be typed with.
    std::map<std::string, std::string, std::less<>> units;
};

// A marking rule.
using Rule = std::function<bool(const Answers&)>;

}  // namespace tickmark
