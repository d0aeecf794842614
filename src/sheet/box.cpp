/*
 * Builds boxes, filters what is typed into them and compares it with the key. The modifiers change
 * a copy and return it, so calls chain from box() or textBox() and the box they start from stays
 * as it was. Whether value holds a number decides how an answer is judged: by number if it does,
 * by text if not.
 */
#include "sheet/box.h"

#include <algorithm>
#include <cctype>

#include "maths/reading.h"

namespace tickmark {
namespace {

// A hyphen makes a range only between two letters or digits. In "0-9a-z^+-()" the one after the
// plus therefore stands for itself, as does the one that opens "-.0-9".
bool matches(std::string_view pattern, char character) {
    while (!pattern.empty()) {
        const bool isRange = pattern.size() >= 3 && pattern[1] == '-' &&
                             std::isalnum(static_cast<unsigned char>(pattern[0])) &&
                             std::isalnum(static_cast<unsigned char>(pattern[2]));
        if (character >= pattern[0] && character <= pattern[isRange ? 2 : 0]) return true;
        pattern.remove_prefix(isRange ? 3 : 1);
    }
    return false;
}

char small(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Spaces and capitals aside, and a full stop that ends the answer as it would a sentence: "H." is "h".
std::string comparable(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character != ' ') result += small(character);
    }
    if (result.ends_with('.')) result.pop_back();
    return result;
}

}  // namespace

Box Box::places(int decimals) const {
    Box result = *this;
    // The value is rounded along with the key, because holdsKey() compares with the value: the
    // rounded number is the one that counts as right.
    result.value = value.rounded(decimals);
    result.key = result.shown = value.fixed(decimals);
    return result;
}

Box Box::placesWhereNeeded(int decimals) const {
    Box result = places(decimals);
    // Rounding 37.5 to 2 decimals leaves it equal, so its own text replaces "37.50"; 37.456 has
    // changed and stays "37.46".
    if (result.value == value) result.key = result.shown = value.text();
    return result;
}

Box Box::figures(int count) const {
    Box result = *this;
    result.value = value.roundedToFigures(count);
    result.key = result.shown = value.toFigures(count);
    return result;
}

Box Box::wide(int count) const {
    Box result = *this;
    result.width = count;
    return result;
}

Box Box::allowing(std::string_view pattern) const {
    Box result = *this;
    // Only a view is kept, so the pattern's characters must outlive the box and its copies.
    result.allowed = pattern;
    return result;
}

Box Box::describedAs(std::string words) const {
    Box result = *this;
    result.description = std::move(words);
    return result;
}

Box Box::called(std::string what) const {
    Box result = *this;
    result.role = std::move(what);
    return result;
}

Box Box::measuredIn(std::string unitOfAnswer) const {
    Box result = *this;
    result.unit = std::move(unitOfAnswer);
    return result;
}

std::string Box::admit(std::string_view text) const {
    if (!allowed || *allowed == characters::any) return std::string(text);
    // A pasted minus sign must not be dropped, which would leave another number.
    std::string result;
    // This goes byte by byte. Any further bytes of a minus sign are tried on their own, and
    // dropped unless the pattern lets them in.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text.substr(at).starts_with(minusSign) ? '-' : text[at];
        if (matches(*allowed, character)) {
            result += character;
        } else if (matches(*allowed, small(character))) {
            result += small(character);
        }
    }
    return result;
}

bool Box::holdsKey(std::string_view typed) const {
    return value.exists() ? readNumber(typed, unit) == value : comparable(typed) == comparable(key);
}

Box box(std::string name, const Number& key) {
    const std::string text = key.text();
    return {std::move(name), text, text, key};
}

Box textBox(std::string name, std::string key) {
    // Maths would read a word as separate variables, so "isosceles" is shown as "text(isosceles)".
    // A key of up to three letters, such as "abc", stays maths.
    const bool isWord =
        key.size() > 3 && std::ranges::all_of(key, [](char c) { return matches("a-zA-Z ", c); });
    return {std::move(name), key, isWord ? "text(" + key + ")" : key, Number::none()};
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace tickmark
