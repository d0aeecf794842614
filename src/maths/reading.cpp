#include "maths/reading.h"

#include <string>

namespace tickmark {
namespace {

// The length of the letter or unit sign that the text begins with, or 0.
std::size_t unitCharacterLength(std::string_view text) {
    const char first = text.front();
    if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) return 1;
    for (const std::string_view sign : {"%", "°", "º"}) {
        if (text.starts_with(sign)) return sign.size();
    }
    return 0;
}

bool isUnit(std::string_view text) {
    for (const std::string_view power : {"m2", "m3", "m^2", "m^3", "m²", "m³"}) {
        if (text.ends_with(power)) text.remove_suffix(power.size() - 1);
    }
    if (unitCharacterLength(text) == 0) return false;
    while (!text.empty()) {
        const bool joinsWords = text.front() == ' ' || text.front() == '/' || text.front() == '.';
        const std::size_t length = joinsWords ? 1 : unitCharacterLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Number readBareNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with(minusSign)) return Number::parse("-" + std::string(text.substr(minusSign.size())));
    return Number::parse(text);
}

Number readNumber(std::string_view text) {
    text = trimmed(text);
    const auto end =
        text.find_first_not_of("+-.0123456789", text.starts_with(minusSign) ? minusSign.size() : 0);
    if (end != std::string_view::npos && !isUnit(trimmed(text.substr(end)))) return Number::none();
    return readBareNumber(text.substr(0, end));
}

}  // namespace tickmark
