// The notation of every text on a sheet or in the notes.
//
// Prose:  **bold**, a line break, $maths$, and [name] for a box or an option.
// Maths:  letters are italic and spaces are ignored (~ makes one); - * <= >= become − × ≤ ≥
//         x^2  10^-3  8^(frac(1, 3))  10^[name]             indices
//         frac(a, b)  sqrt(x)  root(3, x)  vec(x, y)        vec is a column vector
//         0.dot(3)  bold(a)  arrow(AB)  text(cm)            a recurring digit, vectors, upright words
//         group(…)                                          brackets that do not show
//         sin, cos and tan are upright, and brackets grow with what they hold.
#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "maths/number.h"

namespace tickmark {

// Anything that can stand as a table cell, a caption or a label.
struct Markup {
    Markup() = default;
    Markup(const char* text) : source(text) {}
    Markup(std::string text) : source(std::move(text)) {}
    Markup(std::string_view text) : source(text) {}
    Markup(const Number& number) : source(number.text()) {}
    Markup(std::integral auto number) : source(std::to_string(number)) {}

    bool empty() const { return source.empty(); }

    std::string source;
};

struct Node {
    enum class Kind {
        // Prose
        Word,
        Space,
        LineBreak,
        Embedded,  // [name]; also in maths
        // Maths
        Row,
        Upright,
        Variable,
        Operator,  // binary, or a relation
        Function,  // sin, cos, tan
        Comma,
        Brackets,
        Index,
        Fraction,
        Root,  // the radicand, then the order if there is one
        Vector,
        Dotted,
        Bold,
        Arrowed,
    };

    Kind kind;
    std::string text = {};
    std::vector<Node> children = {};
    bool bold = false;

    // An answer box: embedded, and neither a figure (@name) nor a part's tick (#number).
    bool isBox() const { return kind == Kind::Embedded && !text.starts_with('@') && !text.starts_with('#'); }
    // This node or any within it is an answer box.
    bool holdsBox() const {
        return isBox() || std::ranges::any_of(children, [](const Node& child) { return child.holdsBox(); });
    }
};

// Throws std::invalid_argument for an unclosed $, ( or [, or a wrong number of arguments.
std::vector<Node> parseMarkup(std::string_view source);

// The text on one line without any typesetting, for screen readers and the inspector.
std::string plainText(const Markup& markup);
// The text as a screen reader should say it: "minus 2", "3 over 4", "x squared", "40 degrees".
std::string spokenText(const Markup& markup);
std::string spokenText(const std::vector<Node>& nodes);
// "12cm" as "12 cm": a unit written against its number stands apart from it, on the page and aloud.
std::string withUnitApart(std::string word);

}  // namespace tickmark

template <>
struct fmt::formatter<tickmark::Markup> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(const tickmark::Markup& markup, format_context& context) const {
        return fmt::format_to(context.out(), "{}", markup.source);
    }
};
