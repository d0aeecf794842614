#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "sheet/markup.h"

namespace tickmark {
namespace {

using Kind = Node::Kind;

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> signWords{{
    {"+", "plus"},
    {"−", "minus"},
    {"×", "times"},
    {"÷", "divided by"},
    {"±", "plus or minus"},
    {"=", "equals"},
    {"<", "is less than"},
    {">", "is greater than"},
    {"≤", "is less than or equal to"},
    {"≥", "is greater than or equal to"},
    {"≡", "is identical to"},
    {"≈", "is roughly"},
    {"≠", "is not equal to"},
    {"∝", "is proportional to"},
    {":", "to"},
    {"→", "goes to"},
    {"⇒", "so"},
}};

// Signs within a word or a number, which a reader might skip or misread.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> glyphWords{{
    {"−", "minus "},
    {"×", " times "},
    {"÷", " divided by "},
    {"±", " plus or minus "},
    {"°", " degrees "},
    {"²", " squared "},
    {"³", " cubed "},
    {"π", " pi "},
    {"θ", " theta "},
    {"′", " prime "},
}};

std::string wordFor(std::string_view sign) {
    for (const auto& [glyph, word] : signWords) {
        if (glyph == sign) return std::string(word);
    }
    return std::string(sign);
}

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

std::string withGlyphsSaid(std::string_view text) {
    std::string said;
    while (!text.empty()) {
        // A dash between two numbers gives a range, as in "3-5": it is no subtraction.
        for (const std::string_view dash : {"-", "–"}) {
            if (!said.empty() && isDigit(said.back()) && text.starts_with(dash) &&
                text.size() > dash.size() && isDigit(text[dash.size()])) {
                said += " to ";
                text.remove_prefix(dash.size());
            }
        }
        const auto glyph = std::ranges::find_if(
            glyphWords, [text](const auto& pair) { return text.starts_with(pair.first); });
        if (glyph == glyphWords.end()) {
            said += text.front();
            text.remove_prefix(1);
        } else {
            said += glyph->second;
            text.remove_prefix(glyph->first.size());
        }
    }
    return said;
}

std::string say(const Node& node);

std::string say(const std::vector<Node>& nodes) {
    std::string said;
    for (const Node& node : nodes) {
        // Formulae set on lines of their own, as a pair of equations is, are said apart.
        const auto isMaths = [&](std::ptrdiff_t step) {
            const auto at = &node - nodes.data() + step;
            return at >= 0 && at < std::ssize(nodes) && nodes[static_cast<std::size_t>(at)].kind == Kind::Row;
        };
        if (node.kind == Kind::LineBreak && isMaths(-1) && isMaths(1)) {
            said += "; ";
            continue;
        }
        // A colon straight after a formula ends its sentence; only one between spaces is a ratio's.
        if (node.kind == Kind::Word && node.text == ":" && &node != nodes.data() &&
            (&node - 1)->kind != Kind::Space) {
            said += ":";
            continue;
        }
        // "2 and 3 over 4"
        const bool mixedNumber = node.kind == Kind::Fraction && !said.empty() && std::isdigit(said.back());
        // "7 times the square root of 3", not "7 the square root of 3"
        const bool multiplies = node.kind == Kind::Root && !said.empty() && std::isalnum(said.back());
        // A question mark straight after a word ends a question; only one that stands alone is said.
        const bool endsQuestion = node.kind == Kind::Word && node.text == "?" && !said.empty() &&
                                  std::isalnum(static_cast<unsigned char>(said.back()));
        // "a cos x", not "acos x"
        const bool afterLetter = node.kind == Kind::Function && !said.empty() && std::isalnum(said.back());
        said += endsQuestion ? "?"
                             : (mixedNumber   ? " and "
                                : multiplies  ? " times"
                                : afterLetter ? " "
                                              : "") +
                                   say(node);
    }
    return said;
}

std::string power(const Node& exponent) {
    const std::string said = say(exponent);
    // Spaced on both sides, as a letter may follow: "pi r squared h".
    if (said == "2") return " squared ";
    if (said == "3") return " cubed ";
    return " to the power " + said + " ";
}

std::string say(const Node& node) {
    const std::vector<Node>& inner = node.children;
    switch (node.kind) {
        case Kind::Space:
        case Kind::LineBreak: return " ";
        case Kind::Embedded: return node.isBox() ? " a box " : "";
        case Kind::Operator: return " " + wordFor(node.text) + " ";
        case Kind::Comma: return ", ";
        case Kind::Function: return node.text + " ";
        case Kind::Brackets: return "(" + say(inner) + ")";
        case Kind::Index: return power(inner[0]);
        case Kind::Fraction: return " " + say(inner[0]) + " over " + say(inner[1]) + " ";
        case Kind::Root:
            if (inner.size() == 1) return " the square root of " + say(inner[0]) + " ";
            return (say(inner[1]) == "3" ? " the cube root of " : " root " + say(inner[1]) + " of ") +
                   say(inner[0]) + " ";
        case Kind::Vector: return " the column vector " + say(inner[0]) + ", " + say(inner[1]) + " ";
        case Kind::Dotted: return say(inner) + " recurring ";
        case Kind::Arrowed: return " vector " + say(inner) + " ";
        case Kind::Word:
            // A sign that stands alone in prose, as in "Area = 30 cm²" or a ratio's "2 : 3"; a colon that
            // ends a word is a colon.
            if (wordFor(node.text) != node.text) return " " + wordFor(node.text) + " ";
            // The bar of a stem-and-leaf key, "2 | 9 means 29".
            if (node.text == "|") return " bar ";
            // The mark of an angle or a side that is to be found.
            if (node.text == "?") return " question mark ";
            return withGlyphsSaid(node.text);
        case Kind::Upright:
        case Kind::Variable: return withGlyphsSaid(node.text) + say(inner);
        default: return say(inner);
    }
}

// One space between words, none before a comma or a full stop, and none at either end.
std::string tidied(std::string_view said) {
    std::string tidy;
    for (const char character : said) {
        const bool closes =
            character == ',' || character == '.' || character == ';' || character == ':' || character == ')';
        if (character == ' ' && (tidy.empty() || tidy.back() == ' ' || tidy.back() == '(')) continue;
        if (closes && !tidy.empty() && tidy.back() == ' ') tidy.pop_back();
        tidy += character;
    }
    if (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    // "the vector" before an arrow over letters would say it twice.
    for (std::size_t at; (at = tidy.find("vector vector ")) != std::string::npos;) tidy.erase(at, 7);
    return tidy;
}

}  // namespace

std::string spokenText(const Markup& markup) {
    return spokenText(parseMarkup(markup.source));
}

std::string spokenText(const std::vector<Node>& nodes) {
    return tidied(say(nodes));
}

}  // namespace tickmark
