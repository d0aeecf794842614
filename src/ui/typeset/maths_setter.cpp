/*
 * Turns a tree of maths nodes into a Drawing, measured from the baseline with y growing downwards.
 * setMaths picks a setter by the node's kind, and the setters call it again for their children.
 * What changes with depth travels in a Context passed by value: each nested setter gets an altered
 * copy, so its size or place name never leaks back to its neighbours. A parent sets its children
 * first, then places them by their width, ascent and descent, and widens its own bounds for any
 * ink it adds.
 */
#include <algorithm>

#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

using Kind = Node::Kind;
using Depth = Context::Depth;

// The floor for the size of an index, and the size of a fraction's halves inside one.
constexpr qreal smallestSize = 11;

// At size 20 a rule is 1.5 thick; below about 13.3 the floor of 1 takes over.
qreal ruleWidth(const Context& context) {
    return std::max(1.0, context.size * 0.075);
}

// The left gap is laid first, so the inner drawing moves right; the right one only adds width, and
// no ink moves for it.
Drawing padded(Drawing inner, qreal left, qreal right) {
    Drawing result = Drawing::gap(left);
    result.append(std::move(inner));
    result.width += right;
    return result;
}

Drawing setUpright(const std::string& text, const Context& context) {
    return setGlyphs(QString::fromStdString(text), context.bold ? Face::Bold : Face::Text, context.size,
                     context.colour);
}

// On the line, a fraction's halves lose one unit, but not below 14, and a size already under 14
// stays: 18 gives 17, 14.5 gives 14, 13 gives 13. Depth then becomes Fraction, so a fraction
// within a fraction shrinks no further.
Context inFraction(Context context) {
    if (context.depth == Depth::Line) {
        context.depth = Depth::Fraction;
        context.size = std::max(std::min(context.size, 14.0), context.size - 1);
    } else if (context.depth == Depth::Index) {
        context.size = smallestSize;
    }
    return context;
}

// Brackets round two boxes and a comma, as in a point's coordinates, make a pair.
Context inPair(const Node& brackets, Context context) {
    // Needs the brackets' first child to hold the bracketed items as its own children.
    const std::vector<Node>& inside = brackets.children.front().children;
    const auto isBox = [](const Node& node) { return node.kind == Kind::Embedded; };
    context.isPair =
        inside.size() == 3 && isBox(inside[0]) && inside[1].kind == Kind::Comma && isBox(inside[2]);
    // Just one of the two flags is set; setRow reads them and clears them for the items it sets in
    // turn.
    context.inBrackets = !context.isPair;
    return context;
}

Context inIndex(Context context) {
    // Size 20 gives 14, and 14 gives 10, raised to 11. An index of an index keeps its size, as the
    // depth is already Index.
    if (context.depth != Depth::Index) context.size = std::max(smallestSize, std::round(context.size * 0.72));
    context.depth = Depth::Index;
    return context;
}

// A box's place in a fraction or a vector, with what is written in the other half, which no other words
// of the line say: "numerator over 70".
QString placeIn(const Node& node, bool isOver) {
    const bool isFraction = node.kind == Kind::Fraction;
    const Node& other = node.children[isOver ? 1 : 0];
    const QString place = isFraction ? (isOver ? "numerator" : "denominator")
                                     : (isOver ? "top of the vector" : "bottom of the vector");
    // Another box has no fixed words to quote, so the place stands alone.
    if (other.holdsBox()) return place;
    const QString otherSaid = QString::fromStdString(spokenText(std::vector<Node>{other})).simplified();
    if (otherSaid.isEmpty()) return place;
    const QString side = isFraction ? (isOver ? " over " : " under ") : (isOver ? " above " : " below ");
    return place + side + otherSaid;
}

// Two rows, centred one above and one below the middle of the line: a fraction's, or a vector's.
Drawing setOverAndUnder(const Node& node, const Context& context, qreal clearance) {
    // Both rows take the fraction's smaller size, in a vector too, and any box inside them takes
    // its place name from here.
    Drawing over = setMaths(node.children[0], inFraction(context).at(placeIn(node, true)));
    Drawing under = setMaths(node.children[1], inFraction(context).at(placeIn(node, false)));
    const qreal width = std::max(over.width, under.width);
    // Clearance is measured from the axis to each row's nearest edge. With the axis at 5, a
    // clearance of 3 and a descent of 4, the upper baseline is at -12 and its lower edge at -8,
    // which is 3 above the axis.
    const QPointF overAt((width - over.width) / 2, -context.axis() - clearance - over.descent);
    const QPointF underAt((width - under.width) / 2, -context.axis() + clearance + under.ascent);
    Drawing result;
    result.place(std::move(over), overAt);
    result.place(std::move(under), underAt);
    return result;
}

Drawing setFraction(const Node& node, const Context& context) {
    const qreal margin = context.size * 0.12;
    const bool isIndex = context.depth == Depth::Index;
    Drawing result = padded(setOverAndUnder(node, context, context.size * (isIndex ? 0.07 : 0.17)),
                            2 * margin, 2 * margin);
    // Digits have no tails, so a fractional index can sit lower, close to its base.
    if (isIndex) result.descent -= smallestSize * 0.2;
    // The rows are padded by two margins and the rule starts after one, so it overhangs the wider
    // row by a margin at each end and still keeps a margin from its neighbours. The width read
    // here must be the padded one.
    result.shapes.push_back(stroke({{margin, -context.axis()}, {result.width - margin, -context.axis()}},
                                   context.colour, ruleWidth(context)));
    return result;
}

// A crescent from top to bottom, bulging left (-1) or right (1).
Drawing setTallBracket(const Drawing& inner, qreal side, const Context& context) {
    const qreal width = context.size * 0.3 + inner.height() * 0.06;
    // The tips sit away from the bulge: for a left bracket at 0.82 of the width, with the curve's
    // middle at about 0.15, so the crescent stays within its width.
    const qreal tips = width / 2 - side * width * 0.32;
    const qreal top = -inner.ascent - 1;
    const qreal bottom = inner.descent + 1;
    QPainterPath path({tips, top});
    path.quadTo(tips + side * width * 1.35, (top + bottom) / 2, tips, bottom);
    // The way back bends 1.6 less at its control point, which makes the crescent 0.8 thick at its
    // middle, as a quadratic curve goes half as far as its control point. It narrows to nothing at
    // the tips.
    path.quadTo(tips + side * (width * 1.35 - 1.6), (top + bottom) / 2, tips, top);
    return {width, -top, bottom, 0, 0, {{path, strokePen(context.colour, 0.8), context.colour}}};
}

Drawing bracketed(Drawing inner, const Context& context) {
    // At size 20, contents more than 29 high get drawn crescents; lower ones get the font's own
    // brackets.
    const bool tall = inner.height() > context.size * 1.45;
    Drawing result = tall ? setTallBracket(inner, -1, context) : setUpright("(", context);
    // Both brackets are measured from the contents, so they must be made before the contents are
    // moved into the result.
    Drawing closing = tall ? setTallBracket(inner, 1, context) : setUpright(")", context);
    result.append(padded(std::move(inner), tall ? 1 : 0, tall ? 1 : 0));
    result.append(std::move(closing));
    return result;
}

Drawing setRoot(const Node& node, const Context& context) {
    Drawing inner = setMaths(node.children[0], context.at("number under the root"));
    const qreal size = context.size;
    const qreal top = -inner.ascent - size * 0.16;
    const qreal bottom = inner.descent - size * 0.08;
    const qreal hook = bottom - std::max(size * 0.5, (bottom - top) * 0.4);

    Drawing result;
    if (node.children.size() == 2)
        result.place(setMaths(node.children[1], inIndex(context)), {0, hook - 3.5});
    // The width so far is that of the root's index, if there is one, and the sign tucks 0.26 of
    // the size under its right end. At size 20, an index 8 wide starts the sign at 2.8; with none
    // it starts at 2.4. This must be read before the contents widen the result.
    const qreal left = std::max(size * 0.12, result.width - size * 0.26);
    const qreal shoulder = left + size * 0.52 + (bottom - top) * 0.1;
    result.place(padded(std::move(inner), size * 0.1, size * 0.16), {shoulder, 0});
    result.shapes.push_back(stroke({{left, hook + size * 0.08},
                                    {left + size * 0.13, hook},
                                    {left + size * 0.33, bottom},
                                    {shoulder, top},
                                    {result.width - size * 0.08, top}},
                                   context.colour, ruleWidth(context)));
    // As with a pen, the downstroke is the heavy one.
    result.shapes.push_back(
        stroke({{left + size * 0.15, hook + size * 0.05}, {left + size * 0.31, bottom - size * 0.08}},
               context.colour, ruleWidth(context) * 1.3));
    // Makes room for the bar, which runs above the contents.
    result.ascent = std::max(result.ascent, 1 - top);
    return result;
}

Drawing setDotted(const Node& node, const Context& context) {
    Drawing result = setMaths(node.children[0], context);
    const qreal radius = context.size * 0.105;
    // The centre is 1.8 radii above the contents, leaving a gap of 0.8 of a radius under the dot.
    // It is worked out from the old ascent, before that is raised to the dot's top.
    const QPointF centre(result.width / 2, -result.ascent - 1.8 * radius);
    result.shapes.push_back(roundedPatch({centre - QPointF(radius, radius), centre + QPointF(radius, radius)},
                                         radius, context.colour));
    result.ascent = radius - centre.y();
    return result;
}

Drawing setArrowed(const Node& node, const Context& context) {
    Drawing result = setMaths(node.children[0], context);
    const qreal head = context.size * 0.16;
    // The lower barb hangs one head below the shaft, so it ends 1.5 above the contents.
    const QPointF tip(result.width, -result.ascent - head - 1.5);
    result.shapes.push_back(stroke({{1.5, tip.y()}, tip}, context.colour, 1.1));
    result.shapes.push_back(stroke({tip + QPointF(-1.5 * head, -head), tip, tip + QPointF(-1.5 * head, head)},
                                   context.colour, 1.1));
    result.ascent = head - tip.y();
    return padded(std::move(result), 0, 1);
}

Drawing setBoldLetters(const Node& row, const Context& context) {
    Drawing result;
    for (const Node& letter : row.children) {
        result.append(
            setGlyphs(QString::fromStdString(letter.text), Face::BoldVariable, context.size, context.colour));
    }
    return padded(std::move(result), 0.5, 0.5);
}

Drawing setRow(const Node& row, const Context& context) {
    Drawing result;
    // The ascent of the last item that was not an index; this start serves an index that opens the
    // row.
    qreal baseAscent = context.size * 0.8;
    for (std::size_t at = 0; at < row.children.size(); ++at) {
        const Node& node = row.children[at];
        if (node.kind == Kind::Index) {
            Drawing script = padded(setMaths(node.children[0], inIndex(context).at("power")), 0.6, 0.6);
            // An index rises with a tall base, but its lower edge stays at least 0.26 of the size
            // above the baseline. At size 20 with a script descent of 3, a base ascent of 14 gives
            // 8.2, and one of 25 gives 17.
            const qreal raise =
                std::max(baseAscent - context.size * 0.4, script.descent + context.size * 0.26);
            result.place(std::move(script), {result.width, -raise});
            continue;
        }
        // A width above zero means that an earlier item was set, so it must be tested before
        // looking at the node before this one. After an operator no gap is added, since the
        // operator brings its own space.
        if (node.kind == Kind::Upright && node.text.size() > 1 &&
            std::isalpha(static_cast<unsigned char>(node.text[0])) && result.width > 0 &&
            (&node - 1)->kind != Kind::Operator) {
            result.width += context.size * 0.22;  // a unit stands off from its number
        }
        if (node.kind == Kind::Fraction && result.width > 0 && (&node - 1)->kind != Kind::Operator) {
            result.width += context.size * 0.08;  // as does a fraction from its whole number
        }
        // A box is given its neighbours in the row, while the pair and bracket flags are still
        // set.
        Context inner = node.kind == Kind::Embedded ? context.beside(row.children, at) : context;
        // A pair is box, comma, box, so its second box is at index 2.
        if (context.isPair) inner = inner.at(at == 0 ? "first of the pair" : "second of the pair");
        inner.isPair = false;
        inner.inBrackets = false;
        Drawing next = setMaths(node, inner);
        baseAscent = next.ascent;
        result.append(std::move(next));
    }
    return result;
}

}  // namespace

// Calls itself through the setters above, down to the kinds that are plain glyphs or boxes.
Drawing setMaths(const Node& node, const Context& context) {
    const qreal em = context.size;
    switch (node.kind) {
        case Kind::Row: return setRow(node, context);
        case Kind::Embedded: return setEmbedded(node.text, context);
        case Kind::Variable: {
            // The italic f leans out over both of its neighbours.
            const qreal lean = node.text == "f" ? em * 0.17 : em * 0.04;
            return padded(setGlyphs(QString::fromStdString(node.text), Face::Variable, em, context.colour),
                          lean, lean);
        }
        case Kind::Operator: {
            // Operators close up in an index: at size 20 on the line the space is 5.2 each side,
            // at size 11 in an index 0.88.
            const qreal space = em * (context.depth == Depth::Index ? 0.08 : 0.26);
            const bool missingFromTextFont = node.text == "∝" || node.text == "≡";
            return padded(missingFromTextFont
                              ? setGlyphs(QString::fromStdString(node.text), Face::Symbol, em, context.colour)
                              : setUpright(node.text, context),
                          space, space);
        }
        case Kind::Function: return padded(setUpright(node.text, context), em * 0.1, em * 0.14);
        case Kind::Comma: return padded(setUpright(node.text, context), 0, em * 0.28);
        case Kind::Brackets: return bracketed(setMaths(node.children[0], inPair(node, context)), context);
        case Kind::Fraction: return setFraction(node, context);
        case Kind::Vector: return bracketed(setOverAndUnder(node, context, em * 0.12), context);
        case Kind::Root: return setRoot(node, context);
        case Kind::Dotted: return setDotted(node, context);
        case Kind::Arrowed: return setArrowed(node, context);
        case Kind::Bold: return setBoldLetters(node.children[0], context);
        // Set as one word, so that a number and its unit are never split across lines.
        case Kind::Word: return setUpright(withUnitApart(node.text), context);
        default: return setUpright(node.text, context);
    }
}

}  // namespace tickmark::typeset
