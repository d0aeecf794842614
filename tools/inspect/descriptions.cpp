#include "inspect/descriptions.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/ranges.h>

#include "inspect/contents.h"

namespace tickmark::inspect {
namespace {

bool holdsBox(const std::vector<Node>& nodes) {
    return std::ranges::any_of(nodes, &Node::holdsBox);
}

bool isWordCharacter(std::string_view text, std::size_t at) {
    return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
}

bool isCapitals(std::string_view word) {
    return !word.empty() &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

// The word of the description that holds the character at a place.
std::string_view wordAround(std::string_view description, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && isWordCharacter(description, start - 1)) --start;
    std::size_t end = at;
    while (isWordCharacter(description, end)) ++end;
    return description.substr(start, end - start);
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return lower;
}

// As whole words: "1" is not in "10", nor "A" in "At"; but a point's letter may be in a name such as "ABCD".
bool saysExactly(std::string_view description, std::string_view words) {
    const bool isPointName = words.size() == 1 && isCapitals(words);
    for (std::size_t at = description.find(words); at != std::string_view::npos;
         at = description.find(words, at + 1)) {
        const bool starts = at == 0 || !isWordCharacter(description, at - 1);
        const std::size_t end = at + words.size();
        const bool decimalGoesOn =
            description.substr(end).starts_with('.') && isWordCharacter(description, end + 1);
        if (starts && !isWordCharacter(description, end) && !decimalGoesOn) return true;
        if (isPointName && isCapitals(wordAround(description, at))) return true;
    }
    return false;
}

// A word may start a sentence, so only a letter on its own must match in case.
bool says(std::string_view description, std::string_view words) {
    return words.size() > 1 ? saysExactly(lowered(description), lowered(words))
                            : saysExactly(description, words);
}

// What a screen reader may skip, or spell out sign by sign.
std::string_view unspoken(std::string_view description) {
    for (const std::string_view sign : {"−", "^", "√", "$", "[", "frac(", "**"}) {
        if (description.find(sign) != std::string_view::npos) return sign;
    }
    for (std::size_t slash = description.find('/'); slash != std::string_view::npos;
         slash = description.find('/', slash + 1)) {
        if (slash > 0 && std::isdigit(static_cast<unsigned char>(description[slash - 1]))) return "/";
    }
    // A hyphen for a minus sign, as in "(-2, 3)".
    for (std::size_t hyphen = description.find('-'); hyphen != std::string_view::npos;
         hyphen = description.find('-', hyphen + 1)) {
        const bool opens =
            hyphen == 0 || std::string_view(" (,").find(description[hyphen - 1]) != std::string_view::npos;
        if (opens && hyphen + 1 < description.size() &&
            std::isdigit(static_cast<unsigned char>(description[hyphen + 1])))
            return "-";
    }
    return {};
}

// Words that a sentence cannot end on, as they lead to more: "and two long" has lost what is long. A letter
// on its own is a name, as in "the side opposite A is a".
bool leadsOn(std::string_view word) {
    static const std::set<std::string, std::less<>> joining{"an",  "and",  "at",  "between", "but", "by",
                                                            "for", "from", "in",  "its",     "of",  "on",
                                                            "or",  "than", "the", "their",   "to",  "with"};
    return joining.contains(word);
}

bool counts(std::string_view word) {
    static const std::set<std::string, std::less<>> numbers{"two", "three", "four",    "five",
                                                            "six", "both",  "several", "many"};
    return numbers.contains(word);
}

// Said of a thing, which a count leaves unsaid after it: "two long", but "7 cm long" is whole.
bool describesAThing(std::string_view word) {
    static const std::set<std::string, std::less<>> describing{
        "long", "short", "equal", "parallel", "different", "same", "other", "larger", "smaller"};
    return describing.contains(word);
}

// The last words of each sentence, without the signs after them, in lower case but for a point's letter,
// as in "from A", which is not the article.
std::vector<std::pair<std::string, std::string>> sentenceEnds(std::string_view description) {
    std::vector<std::pair<std::string, std::string>> ends;
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) words.push_back(isCapitals(word) ? word : lowered(word));
        word.clear();
    };
    const auto endSentence = [&] {
        endWord();
        if (!words.empty()) ends.emplace_back(words.size() > 1 ? words[words.size() - 2] : "", words.back());
        words.clear();
    };
    for (std::size_t at = 0; at < description.size(); ++at) {
        const char character = description[at];
        const bool stops = character == '.' && (at + 1 == description.size() || description[at + 1] == ' ');
        if (stops) {
            endSentence();
        } else if (isWordCharacter(description, at) || character == '\'') {
            word += character;
        } else {
            endWord();
        }
    }
    endSentence();
    return ends;
}

// A sentence cut short, such as one that a builder's words end in the middle of.
std::string cutShort(std::string_view description) {
    for (const auto& [before, last] : sentenceEnds(description)) {
        if (leadsOn(last) || (counts(before) && describesAThing(last)))
            return before.empty() ? last : before + " " + last;
    }
    return {};
}

}  // namespace

Faults descriptionFaults(const Figure& figure) {
    Faults faults;
    const std::string_view description = figure.description;
    if (description.empty()) faults.push_back("a figure has no description");
    if (const std::string_view sign = unspoken(description); !sign.empty()) {
        faults.push_back(fmt::format("the description \"{}\" holds {}", description, sign));
    }
    if (const std::string end = cutShort(description); !end.empty())
        faults.push_back(fmt::format("the description \"{}\" stops at \"{}\"", description, end));
    // Both as a reader says them, which sets a unit apart from its number.
    const std::string heard = spokenText(figure.description);
    std::vector<std::string> unsaid;
    for (const Label& label : figure.labels) {
        if (label.onScale || holdsBox(parseMarkup(label.text.source))) continue;
        const std::string said = spokenText(label.text);
        if (!said.empty() && !says(heard, said) && std::ranges::find(unsaid, said) == unsaid.end())
            unsaid.push_back(said);
    }
    if (!unsaid.empty()) {
        faults.push_back(
            fmt::format("the description \"{}\" leaves out {}", description, fmt::join(unsaid, " | ")));
    }
    // A plotted curve has no label to say it, so it has words of its own.
    std::vector<std::string> curves;
    for (const Path& path : figure.paths) {
        if (path.said.empty() || says(heard, spokenText(path.said))) continue;
        if (std::ranges::find(curves, path.said) == curves.end()) curves.push_back(path.said);
    }
    if (!curves.empty()) {
        faults.push_back(fmt::format("the description \"{}\" does not say the curve {}", description,
                                     fmt::join(curves, " | ")));
    }
    return faults;
}

Faults descriptionFaults(const Sheet& sheet) {
    Faults faults;
    for (const Figure& figure : figuresOf(sheet)) {
        const Faults more = descriptionFaults(figure);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

}  // namespace tickmark::inspect
