/*
 * Flattens parsed markup into one line by walking the node tree, adding spaces and brackets where
 * the layout would otherwise have carried the meaning.
 */
#include "sheet/markup.h"

namespace tickmark {
namespace {

using Kind = Node::Kind;

std::string spell(const Node& node);

std::string spell(const std::vector<Node>& nodes) {
    std::string text;
    for (const Node& node : nodes) {
        // Without the space, 2 followed by the fraction 1/2 would read as "21/2" instead of "2
        // 1/2".
        const bool mixedNumber = node.kind == Kind::Fraction && !text.empty() && text.back() != ' ';
        text += (mixedNumber ? " " : "") + spell(node);
    }
    return text;
}

// In brackets, unless it is a single term.
std::string term(const Node& row) {
    // A lone fraction is bracketed as well, so a half over 3 gives "(1/2)/3" rather than "1/2/3".
    const bool single = row.children.size() == 1 && row.children.front().kind != Kind::Fraction;
    return single ? spell(row) : "(" + spell(row) + ")";
}

std::string spell(const Node& node) {
    const std::vector<Node>& inner = node.children;
    switch (node.kind) {
        case Kind::Space:
        case Kind::LineBreak: return " ";
        // Figures and ticks have no words of their own, so they vanish from the line.
        case Kind::Embedded: return node.isBox() ? "[" + node.text + "]" : "";
        case Kind::Operator: return " " + node.text + " ";
        case Kind::Comma:
        case Kind::Function: return node.text + " ";
        case Kind::Brackets: return "(" + spell(inner) + ")";
        case Kind::Index: return "^" + term(inner[0]);
        case Kind::Fraction: return term(inner[0]) + "/" + term(inner[1]);
        case Kind::Root:
            // The order is the second child but is read first: root(3, x) gives "root 3 of x".
            return (inner.size() == 2 ? "root " + spell(inner[1]) + " of " : "√") + term(inner[0]);
        case Kind::Vector: return "vector (" + spell(inner[0]) + ", " + spell(inner[1]) + ")";
        case Kind::Dotted: return "(" + spell(inner) + " recurring)";
        case Kind::Arrowed: return "vector " + spell(inner);
        default: return node.text + spell(inner);
    }
}

}  // namespace

std::string plainText(const Markup& markup) {
    return spell(parseMarkup(markup.source));
}

}  // namespace tickmark
