#include "maths/reading.h"

#include <string>
#include <utility>

namespace tickmark {
namespace {

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// A unit written one way for all its usual spellings: spaces and capitals aside, a power as a raised figure
// ("cm^2", "cm2" and "sq cm" as cm²), the words for degrees and per cent as their signs.
std::string usualSpelling(std::string_view unit) {
    std::string result;
    for (const char character : unit) {
        const bool raises = (character == '2' || character == '3') && !result.empty() &&
                            (isLetter(result.back()) || result.back() == '^');
        if (raises && result.back() == '^') result.pop_back();
        if (raises) {
            result += character == '2' ? "²" : "³";
        } else if (character != ' ') {
            result +=
                character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
        }
    }
    for (auto at = result.find("º"); at != std::string::npos; at = result.find("º"))
        result.replace(at, std::string_view("º").size(), "°");
    // The longer words first, since each begins with the shorter.
    for (const auto& [word, sign] : {std::pair<std::string_view, std::string_view>{"degrees", "°"},
                                     {"degree", "°"},
                                     {"deg", "°"},
                                     {"percent", "%"}}) {
        if (result.starts_with(word)) return result.replace(0, word.size(), sign);
    }
    if (result.starts_with("sq")) return result.substr(2) + "²";
    return result;
}

bool isTheUnit(std::string_view written, std::string_view unit) {
    return !unit.empty() && usualSpelling(written) == usualSpelling(unit);
}

// A full stop that ends the answer ends it as it would a sentence, whatever stands before it: "2.3." is 2.3
// as "53." is 53. Two points together are no sentence's end, so "2.." stays no number.
std::string_view withoutFullStop(std::string_view text) {
    if (text.size() > 1 && text.ends_with('.') && text[text.size() - 2] != '.') text.remove_suffix(1);
    return trimmed(text);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string withPlainSigns(std::string_view expression) {
    std::string result;
    for (std::size_t at = 0; at < expression.size();) {
        const std::string_view rest = expression.substr(at);
        if (rest.starts_with(minusSign)) {
            result += '-';
            at += minusSign.size();
            continue;
        }
        const std::size_t afterSpaces = rest.find_first_not_of(' ', 1);
        const bool signFollows =
            afterSpaces != std::string_view::npos &&
            (rest[afterSpaces] == '-' || rest.substr(afterSpaces).starts_with(minusSign));
        if (rest.starts_with('+') && signFollows) {
            at += afterSpaces;
        } else {
            result += rest.front();
            ++at;
        }
    }
    return result;
}

Number readBareNumber(std::string_view text) {
    return Number::parse(withPlainSigns(trimmed(text)));
}

namespace {

// readNumber's work once the signs are plain and the full stop set aside.
Number readPlainNumber(std::string_view text, std::string_view unit) {
    text = trimmed(text);
    // A number may stand in brackets, as a negative one often is: "(-4)", or "(-4) cm" beside its unit.
    if (text.starts_with('(')) {
        const auto close = text.find(')');
        if (close == std::string_view::npos) return Number::none();
        const std::string_view inside = text.substr(1, close - 1);
        const std::string_view after = trimmed(text.substr(close + 1));
        if (after.empty()) return inside.starts_with('(') ? Number::none() : readPlainNumber(inside, unit);
        return isTheUnit(after, unit) ? readBareNumber(inside) : Number::none();
    }
    const auto end = text.find_first_not_of("+-.0123456789");
    if (end == std::string_view::npos) return readBareNumber(text);
    return isTheUnit(text.substr(end), unit) ? readBareNumber(text.substr(0, end)) : Number::none();
}

}  // namespace

Number readNumber(std::string_view typed, std::string_view unit) {
    return readPlainNumber(withPlainSigns(withoutFullStop(trimmed(typed))), unit);
}

}  // namespace tickmark
