/*
 * Turns a line of markup into a list of nodes by recursive descent. prose() splits the text into
 * words, gaps, embedded names and maths between dollars; within maths, row() collects atoms up to
 * a stop, and an atom with brackets or arguments calls row() again. The methods share rest_, the
 * text still to be read, which take() shortens only when it matches, so the order of the take()
 * calls decides between readings. Markup that breaks the rules throws std::invalid_argument,
 * quoting the whole source. withUnitApart() works separately, on a plain word.
 */
#include "sheet/markup.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tickmark {
namespace {

using Kind = Node::Kind;

struct Construct {
    std::string_view opening;
    Kind kind;
    std::size_t arguments;
};

// Each opening includes its bracket, so "vec" without one is read as three letters.
constexpr std::array constructs{
    Construct{"frac(", Kind::Fraction, 2}, Construct{"sqrt(", Kind::Root, 1},
    Construct{"root(", Kind::Root, 2},     Construct{"vec(", Kind::Vector, 2},
    Construct{"dot(", Kind::Dotted, 1},    Construct{"bold(", Kind::Bold, 1},
    Construct{"arrow(", Kind::Arrowed, 1}, Construct{"group(", Kind::Row, 1},
};

// A typed hyphen becomes a true minus before the operators are searched, which is why the list
// below has no hyphen.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> typedSigns{
    {{"<=", "≤"}, {">=", "≥"}, {"-", "−"}, {"*", "×"}}};
constexpr std::array<std::string_view, 17> operators{"+", "−", "×", "÷", "±", "=", "<", ">", "≤",
                                                     "≥", "≡", "≈", "≠", "∝", ":", "→", "⇒"};

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

// Holds views only, so the source must outlive the parser. source_ stays whole for error messages
// while rest_ shrinks.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source), rest_(source) {}

    std::vector<Node> prose() {
        std::vector<Node> nodes;
        bool bold = false;
        while (!rest_.empty()) {
            // The stars leave no node behind; they only switch the weight of the nodes that
            // follow, and may do so in the middle of a word.
            if (take("**")) {
                bold = !bold;
                continue;
            }
            // Text straight after maths or an embedded name does not start a word, so a hyphen
            // there stays a hyphen even before a digit.
            nodes.push_back(proseNode(nodes.empty() || nodes.back().kind == Kind::Space ||
                                      nodes.back().kind == Kind::LineBreak));
            nodes.back().bold = bold;
        }
        return nodes;
    }

private:
    Node proseNode(bool startsWord) {
        if (take(" ")) return {Kind::Space};
        if (take("\n")) return {Kind::LineBreak};
        if (take("[")) return {Kind::Embedded, upTo(']')};
        if (take("$")) return rowUpTo("$");

        Node word{Kind::Word};
        do {
            const bool afterGap = word.text.empty() ? startsWord : word.text.back() == '(';
            // "-5" and "(-5" get a minus sign, while "10-15" keeps its hyphen. take() comes last
            // because it consumes the hyphen once the other tests have passed.
            if (afterGap && rest_.size() > 1 && isDigit(rest_[1]) && take("-")) {
                word.text += "−";
            } else if (take("'")) {
                word.text += "’";
            } else if (take("\"")) {
                word.text += afterGap ? "“" : "”";
            } else {
                word.text += character();
            }
        } while (!rest_.empty() && !startsWithAny(" \n[$") && !rest_.starts_with("**"));
        return word;
    }

    Node rowUpTo(std::string_view closing) {
        Node result = row(closing);
        expect(closing);
        return result;
    }

    Node row(std::string_view stops) {
        Node result{Kind::Row};
        // The stop is left for the caller to take. A dollar ends the row whatever the stops, so a
        // bracket left open fails in expect() instead of running on into the prose.
        for (skipSpaces(); !rest_.empty() && !startsWithAny(stops) && !startsWithAny("$"); skipSpaces()) {
            Node next = atom();
            // A sign with nothing to its left belongs to the number after it.
            const bool opens = result.children.empty() || result.children.back().kind == Kind::Operator ||
                               result.children.back().kind == Kind::Comma;
            // In "x = -3" the minus becomes Upright, while in "x - 3" it stays an Operator.
            // Brackets start a row of their own, so the sign in "(-3)" has nothing to its left
            // either.
            if (next.kind == Kind::Operator && opens &&
                (next.text == "−" || next.text == "+" || next.text == "±")) {
                next.kind = Kind::Upright;
            }
            result.children.push_back(std::move(next));
        }
        return result;
    }

    Node atom() {
        if (take("[")) return {Kind::Embedded, upTo(']')};
        if (take("(")) return {Kind::Brackets, "", {rowUpTo(")")}};
        // The index holds only what is raised; its base is whatever comes before it in the row.
        if (take("^")) return {Kind::Index, "", {script()}};
        if (take(",")) return {Kind::Comma, ","};
        if (take("~")) return {Kind::Upright, " "};
        if (take("'")) return {Kind::Upright, "′"};
        // The words are kept as typed, not parsed, and end at the first closing bracket, so they
        // cannot contain one.
        if (take("text(")) return {Kind::Upright, upTo(')')};
        // Constructs and function names must be tried before symbol(), which would take the "s" of
        // "sin" as a variable.
        for (const Construct& construct : constructs) {
            if (take(construct.opening)) return arguments(construct);
        }
        for (const std::string_view name : {"sin", "cos", "tan"}) {
            if (take(name)) return {Kind::Function, std::string(name)};
        }
        if (startsWithAny("0123456789.")) return {Kind::Upright, digits()};
        return symbol();
    }

    Node symbol() {
        // The search itself consumes the sign: take() removes the first one that matches, and
        // character() then runs only if none did.
        const auto typed =
            std::ranges::find_if(typedSigns, [this](const auto& sign) { return take(sign.first); });
        const std::string text(typed == typedSigns.end() ? character() : typed->second);
        if (std::ranges::find(operators, text) != operators.end()) return {Kind::Operator, text};
        // front() is a single byte, enough to tell a plain letter. The Greek letters take more
        // than one byte, so they are compared whole.
        return {isLetter(text.front()) || text == "π" || text == "θ" ? Kind::Variable : Kind::Upright, text};
    }

    Node arguments(const Construct& construct) {
        Node result{construct.kind};
        do {
            // For a construct with one argument a comma is no stop, so "bold(1, 2)" keeps it as a
            // node. With two it divides them, and "frac(1, 2, 3)" collects three rows and fails
            // the count below.
            result.children.push_back(row(construct.arguments == 1 ? ")" : ",)"));
        } while (take(","));
        expect(")");
        if (result.children.size() != construct.arguments) fail("a wrong number of arguments");
        // The last argument typed comes first, so the first child of "root(a, b)" is b, just as
        // that of "sqrt(b)" is.
        if (construct.kind == Kind::Root) std::ranges::reverse(result.children);
        return result;
    }

    Node script() {
        if (take("(")) return rowUpTo(")");
        Node result{Kind::Row};
        if (take("-")) result.children.push_back({Kind::Upright, "−"});
        // atom() needs a character to read, and would otherwise take the closing dollar as a
        // symbol.
        if (rest_.empty() || startsWithAny("$")) fail("an empty index");
        // Without brackets the index is one atom, and a run of digits is one atom: "x^12y" raises
        // 12 and leaves y on the line.
        result.children.push_back(atom());
        return result;
    }

    std::string digits() {
        std::string text;
        while (startsWithAny("0123456789.")) text += character();
        return text;
    }

    // One whole UTF-8 character.
    std::string_view character() {
        // Callers make sure that rest_ is not empty, since one byte is always removed. The bytes
        // that continue a character have 10 as their top bits, so the three bytes of "≤" come off
        // together.
        std::size_t length = 1;
        while (length < rest_.size() && (rest_[length] & 0xC0) == 0x80) ++length;
        const std::string_view result = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return result;
    }

    std::string upTo(char closing) {
        const auto end = rest_.find(closing);
        if (end == std::string_view::npos) fail(fmt::format("no closing {}", closing));
        const std::string result(rest_.substr(0, end));
        // The closing character is removed too, but not returned.
        rest_.remove_prefix(end + 1);
        return result;
    }

    bool startsWithAny(std::string_view characters) const {
        return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
    }

    bool take(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    void skipSpaces() {
        while (take(" ")) {
        }
    }

    void expect(std::string_view text) {
        if (!take(text)) fail(fmt::format("no closing {}", text));
    }

    [[noreturn]] void fail(std::string_view problem) const {
        throw std::invalid_argument(fmt::format("markup with {}: {}", problem, source_));
    }

    std::string_view source_;
    std::string_view rest_;
};

}  // namespace

std::vector<Node> parseMarkup(std::string_view source) {
    return Parser(source).prose();
}

std::string withUnitApart(std::string word) {
    const auto unitStart = word.find_first_not_of("0123456789.");
    // A word that does not begin with a digit or point, or that has nothing after its number,
    // comes back unchanged.
    if (unitStart == 0 || unitStart == std::string::npos) return word;
    // The whole run of small letters has to be a known unit: "7cm²" becomes "7 cm²", but "5min" is
    // left alone although it begins with "m". If the letters reach the end of the word, the count
    // is merely very large and substr() cuts it short.
    const std::string unit =
        word.substr(unitStart, word.find_first_not_of("abcdefghijklmnopqrstuvwxyz", unitStart) - unitStart);
    for (const char* known : {"mm", "cm", "m", "km", "g", "kg"}) {
        if (unit == known) return word.insert(unitStart, " ");
    }
    return word;
}

}  // namespace tickmark
