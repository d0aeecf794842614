#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "sheet/markup.h"
#include "sheet/spoken_words.h"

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
    // Every arrow on a page rounds: "0.86… → 0.9".
    {"→", "rounds to"},
    {"⇒", "so"},
}};

// Signs within a word or a number, which a reader might skip or misread.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> glyphWords{{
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
    // The key that starts a power, in words on typing one.
    {"^", " caret "},
    // The wide space that sets a list's dots apart, as in "5, 7, 9, …".
    {"\u2002", " "},
    // The wider space that sets a sentence apart from the formula before it.
    {"\u2003", ". "},
}};

// The words for a sign, or else the sign itself.
std::string_view wordFor(std::string_view sign) {
    for (const auto& [glyph, word] : signWords) {
        if (glyph == sign) return word;
    }
    return sign;
}

bool isDigit(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

bool isLetter(char character) {
    return std::isalpha(static_cast<unsigned char>(character)) != 0;
}

bool endsInLetterOrDigit(std::string_view said) {
    // The letter a, said "a-" to be heard as a letter.
    if (said.ends_with("a-")) said.remove_suffix(1);
    return !said.empty() && (isLetter(said.back()) || isDigit(said.back()));
}

// Within a word, dots go on from a number or from a list's last comma and its space.
bool goesOnFrom(char character) {
    return isDigit(character) || character == ' ';
}

// Signs that are said by what stands beside them: a dash between numbers gives a range, as in "3-5", and is
// no subtraction; a slash between letters gives a rate, as in "km/h"; dots after a number say that it goes
// on, as in "0.111…", where a reader might say nothing at all.
struct Join {
    std::string_view glyph;
    std::string_view word;
    bool (*before)(char);
    bool (*after)(char);
};

constexpr std::array<Join, 5> joins{{
    {"-", " to ", isDigit, isDigit},
    {"–", " to ", isDigit, isDigit},
    {"/", " per ", isLetter, isLetter},
    {"…", " and so on", goesOnFrom, nullptr},
    // A heading that its cells go on from, as in "The region is…".
    {"…", "", isLetter, nullptr},
}};

// Rates, areas and volumes in their units said in full, as "km per h" and "km squared" are no way to say
// them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> units{{
    {"km/h", "kilometres per hour"},
    {"m/s", "metres per second"},
    {"cm/s", "centimetres per second"},
    {"mm²", "square millimetres"},
    {"cm²", "square centimetres"},
    {"m²", "square metres"},
    {"km²", "square kilometres"},
    {"mm³", "cubic millimetres"},
    {"cm³", "cubic centimetres"},
    {"m³", "cubic metres"},
    {"km³", "cubic kilometres"},
}};

// A word that is one of those units alone, perhaps ending a sentence.
bool isUnit(std::string_view word) {
    word = word.substr(0, word.find_last_not_of(".,;:?!") + 1);
    return std::ranges::any_of(units, [word](const auto& pair) { return pair.first == word; });
}

// "square kilometre", as after 1. Each unit said in full is of metres; one that is not is said as it is.
std::string inTheSingular(std::string unit) {
    if (const auto metres = unit.find("metres"); metres != std::string::npos) unit.erase(metres + 5, 1);
    return unit;
}

// The bytes that begin a unit, a join or a sign said in words. Any other stands for itself, so that most of
// a text goes through without a look at each of those.
constexpr std::array<bool, 256> beginnings = [] {
    std::array<bool, 256> begins{};
    const auto add = [&begins](std::string_view text) {
        begins[static_cast<unsigned char>(text.front())] = true;
    };
    for (const auto& pair : units) add(pair.first);
    for (const Join& join : joins) add(join.glyph);
    for (const auto& pair : glyphWords) add(pair.first);
    return begins;
}();

bool maySayMore(char character) {
    return beginnings[static_cast<unsigned char>(character)];
}

std::string withGlyphsSaid(std::string_view text) {
    std::string said;
    said.reserve(text.size());
    while (!text.empty()) {
        if (!maySayMore(text.front())) {
            said += text.front();
            text.remove_prefix(1);
            continue;
        }
        const auto unit = std::ranges::find_if(units, [&](const auto& pair) {
            const std::string_view rest = text.substr(std::min(pair.first.size(), text.size()));
            return text.starts_with(pair.first) && (said.empty() || !isLetter(said.back())) &&
                   (rest.empty() || !isLetter(rest.front()));
        });
        if (unit != units.end()) {
            said += unit->second;
            text.remove_prefix(unit->first.size());
            continue;
        }
        const auto join = std::ranges::find_if(joins, [&](const Join& join) {
            const std::string_view rest = text.substr(std::min(join.glyph.size(), text.size()));
            return text.starts_with(join.glyph) && !said.empty() && join.before(said.back()) &&
                   (!join.after || (!rest.empty() && join.after(rest.front())));
        });
        if (join != joins.end()) {
            said += join->word;
            text.remove_prefix(join->glyph.size());
            continue;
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

// A rounding as a page may shorten it, "to 1dp", "to 2 d.p." or "to 3 s.f.", in words.
constexpr std::array<Shortening, 3> roundings{{
    {"dp", "decimal place", "decimal places"},
    {"d.p.", "decimal place", "decimal places"},
    {"s.f.", "significant figure", "significant figures"},
}};

// "1dp", a count and its rounding in one word.
std::string withPlacesSaid(std::string word) {
    const auto end = word.find_first_not_of("0123456789");
    if (end == 0 || end == std::string::npos || word.compare(end, 2, "dp") != 0) return word;
    const bool isLetterAfter = end + 2 < word.size() && isLetter(word[end + 2]);
    if (isLetterAfter) return word;
    return word.replace(end, 2, " " + std::string(roundings[0].wordsAfter(word.substr(0, end))));
}

// "145p", a price in pence in one word, as "145 pence"; "p" after a number in a formula is a variable.
std::string withPenceSaid(std::string word) {
    const auto end = word.find_first_not_of("0123456789");
    if (end == 0 || end == std::string::npos || word[end] != 'p') return word;
    if (end + 1 < word.size() && (isLetter(word[end + 1]) || isDigit(word[end + 1]))) return word;
    return word.replace(end, 1, " " + std::string(pence.wordsAfter(word.substr(0, end))));
}

// "d.p." after its count, a word of its own, perhaps closing a bracket or a sentence: "decimal places". The
// stop that ends the shortening ends the sentence too where nothing follows.
std::optional<std::string> roundingSaid(std::string_view word, std::string_view count, bool isLast) {
    for (const Shortening& rounding : roundings) {
        if (!rounding.shortened.ends_with('.') || !word.starts_with(rounding.shortened)) continue;
        const std::string_view rest = word.substr(rounding.shortened.size());
        if (!rest.empty() && rest.find_first_not_of(".,;:)") != std::string_view::npos) continue;
        return std::string(rounding.wordsAfter(count)) + std::string(rest) +
               (isLast && rest.empty() ? "." : "");
    }
    return std::nullopt;
}

// A shortening named in brackets after its words, "decimal places (d.p.)", is there for the eye alone.
bool isNamedShortening(std::string_view word) {
    return std::ranges::any_of(roundings, [word](const Shortening& rounding) {
        return rounding.shortened.ends_with('.') && word.size() == rounding.shortened.size() + 2 &&
               word.front() == '(' && word.substr(1).starts_with(rounding.shortened) && word.back() == ')';
    });
}

// A fraction's part, a root's contents or a power that holds a sign between two terms, as "x + 1" does: said
// as it stands, its end would be lost, and "(x + 1) over 2" heard as "x + (1 over 2)".
// Brackets that do not show, as round a shown answer, hold the same.
bool isCompound(const Node& row) {
    if (row.children.size() == 1 && row.children.front().kind == Kind::Row)
        return isCompound(row.children.front());
    return std::ranges::any_of(row.children, [](const Node& child) {
        return child.kind == Kind::Operator || child.kind == Kind::Comma;
    });
}

// A product with brackets, as "3(n + 1)" is, is two terms too, and so is a function with what it is of, as
// "sin x°" is, which said as it stands would be heard as the sine of the whole fraction.
bool isCompoundHalf(const Node& row) {
    if (row.children.size() == 1 && row.children.front().kind == Kind::Row)
        return isCompoundHalf(row.children.front());
    return isCompound(row) ||
           (row.children.size() > 1 && std::ranges::any_of(row.children, [](const Node& child) {
                return child.kind == Kind::Brackets || child.kind == Kind::Function;
            }));
}

// A root over a number, which said straight on would be heard as the root of the whole fraction.
bool holdsRoot(const Node& row) {
    if (row.kind == Kind::Root) return true;
    return row.kind == Kind::Row && std::ranges::any_of(row.children, holdsRoot);
}

bool isCompoundFraction(const Node& node) {
    return node.kind == Kind::Fraction && (isCompoundHalf(node.children[0]) || holdsRoot(node.children[0]) ||
                                           isCompoundHalf(node.children[1]));
}

// A row of maths past the invisible brackets round it, as round a shown answer.
const Node& unwrapped(const Node& row) {
    if (row.kind == Kind::Row && row.children.size() == 1 && row.children.front().kind == Kind::Row)
        return unwrapped(row.children.front());
    return row;
}

// One number or letter alone, as in "(x)" or "(0.65)", which no brackets can group with anything.
bool isAtom(const Node& row) {
    const std::vector<Node>& terms = unwrapped(row).children;
    return terms.size() == 1 &&
           (terms.front().kind == Kind::Upright || terms.front().kind == Kind::Variable) &&
           terms.front().children.empty();
}

// Brackets that a synthesiser would pass over in silence, and so are said where they hold terms together:
// "3 times open bracket 5 plus 6 close bracket all squared" is not 3 times 5 plus 36. Those round a point's
// coordinates, and those round one term that no power follows, as "3 times (minus 2)", group nothing.
// What a function is of is grouped too where it holds a fraction, as in "inverse cos open bracket 15 over 22
// close bracket equals", which would else be heard as the inverse cos of 15, over 22.
bool isGrouping(const Node& brackets, const Node* next, bool isOfFunction) {
    const std::vector<Node>& terms = unwrapped(brackets.children.front()).children;
    const auto isKind = [&terms](Kind kind) {
        return std::ranges::any_of(terms, [kind](const Node& term) { return term.kind == kind; });
    };
    if (isKind(Kind::Comma)) return false;
    const bool powerFollows = next && next->kind == Kind::Index;
    return isKind(Kind::Operator) || (powerFollows && !isAtom(brackets.children.front())) ||
           (isOfFunction && isKind(Kind::Fraction));
}

// Brackets straight after a function, or after its power as in "cos^-1(…)".
bool isOfFunction(const std::vector<Node>& nodes, const Node& node) {
    const auto at = &node - nodes.data();
    const auto isKindAt = [&](std::ptrdiff_t place, Kind kind) {
        return place >= 0 && nodes[static_cast<std::size_t>(place)].kind == kind;
    };
    return isKindAt(at - 1, Kind::Function) ||
           (isKindAt(at - 1, Kind::Index) && isKindAt(at - 2, Kind::Function));
}

bool isGroupingAt(const std::vector<Node>& nodes, const Node& node) {
    const Node* next = &node + 1 != nodes.data() + nodes.size() ? &node + 1 : nullptr;
    return node.kind == Kind::Brackets && isGrouping(node, next, isOfFunction(nodes, node));
}

// What a fraction multiplies, as in "frac(1, 2)ab sin C", which said straight on would be heard as 1 over 2ab
// sin C.
bool multipliesNext(const Node& node, const Node* next) {
    if (node.kind != Kind::Fraction || !next) return false;
    return next->kind == Kind::Variable || next->kind == Kind::Function || next->kind == Kind::Brackets ||
           next->kind == Kind::Root;
}

// A word that is a sign, perhaps ending a sentence: "≥.".
std::pair<std::string_view, std::string_view> signAndStop(std::string_view word) {
    const std::size_t stop = word.find_last_not_of(".,;?!") + 1;
    return {word.substr(0, stop), word.substr(stop)};
}

// The prose word nearest before or after a node, past spaces; empty where something else stands there.
std::string_view nearestWord(const std::vector<Node>& nodes, std::ptrdiff_t at, std::ptrdiff_t step) {
    for (std::ptrdiff_t near = at + step; near >= 0 && near < std::ssize(nodes); near += step) {
        const Node& node = nodes[static_cast<std::size_t>(near)];
        if (node.kind != Kind::Space) return node.kind == Kind::Word ? std::string_view(node.text) : "";
    }
    return "";
}

// A relation named in prose rather than used, as in "its sign is ≤ or ≥.": "less than or equal to", not
// "is is less than or equal to".
bool isCitedSign(const std::vector<Node>& nodes, std::ptrdiff_t at) {
    const auto [sign, stop] = signAndStop(nodes[static_cast<std::size_t>(at)].text);
    if (!wordFor(sign).starts_with("is ")) return false;
    const auto isConjunction = [](std::string_view text) { return text == "or" || text == "and"; };
    return !stop.empty() || isConjunction(nearestWord(nodes, at, -1)) ||
           isConjunction(nearestWord(nodes, at, 1));
}

bool isSum(std::string_view sign) {
    return sign == "+" || sign == "−" || sign == "±";
}

// A term that opens with a minus sign: the sign itself, an answer shown in its box's place, "group(−6)", or a
// word of prose, "−6".
bool opensWithMinus(const Node& node) {
    if (node.kind == Kind::Upright) return node.text == "−";
    if (node.kind == Kind::Word) return node.text.starts_with("−") && node.text.size() > 3;
    return (node.kind == Kind::Row || node.kind == Kind::Brackets) && !node.children.empty() &&
           opensWithMinus(node.children.front());
}

Node withoutItsMinus(Node node) {
    if (node.kind == Kind::Word) {
        node.text.erase(0, std::string_view("−").size());
    } else if (node.kind == Kind::Brackets) {
        // Said "negative 2", the brackets that the page shows round it grouping nothing.
        return withoutItsMinus(std::move(node.children.front()));
    } else if (node.kind == Kind::Row) {
        Node& first = node.children.front();
        if (first.kind == Kind::Upright) {
            node.children.erase(node.children.begin());
        } else {
            first = withoutItsMinus(std::move(first));
        }
    } else {
        node.text.clear();
    }
    return node;
}

// "x plus negative 4": "plus minus 4" would be heard as plus or minus 4, and "minus minus 4" as a slip.
bool isSignAfterSum(const std::vector<Node>& nodes, const Node& node) {
    // A term in brackets, "5x − (−2x)", that they do not group with anything else.
    if (!opensWithMinus(node) || &node == nodes.data() || isGroupingAt(nodes, node)) return false;
    const Node& previous = *(&node - 1);
    if (node.kind == Kind::Word) return isSum(nearestWord(nodes, &node - nodes.data(), -1));
    return previous.kind == Kind::Operator && isSum(previous.text);
}

std::string citedSign(std::string_view word) {
    const auto [sign, stop] = signAndStop(word);
    return std::string(wordFor(sign).substr(3)) + std::string(stop);
}

// The names of signs that a page shows alone, to say what they mean.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> signNames{{
    {"∝", "for proportion"},
}};

std::string_view signNamed(const Node& formula) {
    if (formula.kind != Kind::Row || formula.children.size() != 1) return "";
    const Node& sign = formula.children.front();
    const auto named =
        std::ranges::find(signNames, sign.text, &std::pair<std::string_view, std::string_view>::first);
    return sign.kind == Kind::Operator && named != signNames.end() ? named->second : "";
}

// "0 point 1 6", digit by digit, as the digits that recur after them are said: "0.16" might be heard as
// sixteen hundredths, and "0.117" as a hundred and seventeen.
std::string withDecimalsApart(std::string said) {
    const std::size_t start = said.find_last_not_of("0123456789.") + 1;
    const std::size_t point = said.find('.', start);
    if (point == std::string::npos) return said;
    std::string decimals = " point";
    for (const char digit : std::string_view(said).substr(point + 1)) decimals += std::string{' ', digit};
    return said.replace(point, std::string::npos, decimals);
}

// A letter of its own in a formula, as the a, b and x of "ab" or "ax".
bool isLetterVariable(const Node& node) {
    return node.kind == Kind::Variable && node.children.empty() && node.text.size() == 1 &&
           isLetter(node.text.front());
}

// Letters side by side are said apart, with a stop between them, as a synthesiser says "a.b" and "x.y.z":
// run together it may read them as a word, "ab" as the word ab, "xyz" as one syllable and "st" as saint; "a"
// alone is said "a-", as it would else be the article.
std::string lettersSaid(const std::vector<Node>& nodes, const Node& node, std::string_view said) {
    const auto at = static_cast<std::size_t>(&node - nodes.data());
    const bool isFirst = at == 0 || !isLetterVariable(nodes[at - 1]);
    const bool isLast = at + 1 == nodes.size() || !isLetterVariable(nodes[at + 1]);
    if (isFirst && isLast) return node.text == "a" && !endsInLetterOrDigit(said) ? "a-" : node.text;
    return (isFirst ? "" : ".") + node.text;
}

std::string say(const std::vector<Node>& nodes) {
    std::string said;
    bool inverse = false;
    for (const Node& node : nodes) {
        // "inverse sin", not "sin to the power minus 1", which would be one over it.
        if (std::exchange(inverse, false)) continue;
        const Node* next = &node + 1 != nodes.data() + nodes.size() ? &node + 1 : nullptr;
        inverse = node.kind == Kind::Function && next && next->kind == Kind::Index &&
                  say(next->children[0]) == "minus 1";
        // Formulae set on lines of their own, as a pair of equations is, are said apart.
        const auto isMaths = [&](std::ptrdiff_t step) {
            const auto at = &node - nodes.data() + step;
            return at >= 0 && at < std::ssize(nodes) && nodes[static_cast<std::size_t>(at)].kind == Kind::Row;
        };
        // A sign that stands alone, as in "The sign ∝ means …", is named rather than used.
        if (const std::string_view name = signNamed(node); !name.empty()) {
            said += " " + std::string(name) + " ";
            continue;
        }
        if (node.kind == Kind::LineBreak && isMaths(-1) && isMaths(1)) {
            said += "; ";
            continue;
        }
        // A sentence set on the line after a formula, which the page parts from it by the line alone.
        if (node.kind == Kind::LineBreak && isMaths(-1) && next && next->kind == Kind::Word &&
            std::isupper(static_cast<unsigned char>(next->text.front())) != 0) {
            said += ". ";
            continue;
        }
        // "the fraction with numerator a plus b and denominator 2, plus 1": the pause closes the fraction, as
        // it does where words follow a formula that ends in one.
        const Node* previous = &node != nodes.data() ? &node - 1 : nullptr;
        const bool closesFraction =
            previous && ((node.kind == Kind::Operator && isCompoundFraction(*previous)) ||
                         (node.kind == Kind::Space && previous->kind == Kind::Row &&
                          !previous->children.empty() && isCompoundFraction(previous->children.back())));
        if (closesFraction) said += ",";
        if (isSignAfterSum(nodes, node)) {
            said += " negative " + say(withoutItsMinus(node));
            continue;
        }
        if (node.kind == Kind::Word && isNamedShortening(node.text)) continue;
        if (node.kind == Kind::Word) {
            const std::string_view count = nearestWord(nodes, &node - nodes.data(), -1);
            if (const auto rounding = roundingSaid(node.text, count, !next)) {
                said += " " + *rounding;
                continue;
            }
            // "1 square kilometre", "1 kilometre per hour".
            if (count == "1" && isUnit(node.text)) {
                said += inTheSingular(say(node));
                continue;
            }
        }
        // "= 10.295…" and "3, 12, 27, …" go on; dots that stand alone, as in "is about 100 …", are a blank
        // to fill.
        const bool isDots = (node.kind == Kind::Word || node.kind == Kind::Upright) && node.text == "…";
        if (isDots) {
            const bool goesOn = said.ends_with(", ") || (!said.empty() && isDigit(said.back()));
            said += goesOn ? " and so on" : " blank";
            continue;
        }
        // "0.0, then 19 recurring": the digits that recur are said as one block, after those that do not, as
        // "0.0 1 recurring 9 recurring" might be heard as another number.
        if (node.kind == Kind::Dotted) {
            if (&node != nodes.data() && (&node - 1)->kind == Kind::Dotted) continue;
            std::string block;
            for (const Node* digit = &node;
                 digit != nodes.data() + nodes.size() && digit->kind == Kind::Dotted; ++digit)
                block += " " + say(digit->children);
            said = withDecimalsApart(std::move(said));
            said += ", then" + block + " recurring ";
            continue;
        }
        if (node.kind == Kind::Word && isCitedSign(nodes, &node - nodes.data())) {
            said += " " + citedSign(node.text) + " ";
            continue;
        }
        // A colon straight after a formula ends its sentence; only one between spaces is a ratio's.
        if (node.kind == Kind::Word && node.text == ":" && &node != nodes.data() &&
            (&node - 1)->kind != Kind::Space) {
            said += ":";
            continue;
        }
        if (isGroupingAt(nodes, node)) {
            const bool powerFollows = next && next->kind == Kind::Index;
            said += " open bracket " + say(node.children) + " close bracket " + (powerFollows ? "all " : "");
            continue;
        }
        if (isLetterVariable(node)) {
            said += lettersSaid(nodes, node, said);
            continue;
        }
        // "2 and 3 over 4"
        const bool mixedNumber = node.kind == Kind::Fraction && !said.empty() && isDigit(said.back());
        // "7 times the square root of 3", not "7 the square root of 3", and so for a column vector
        const bool multiplies =
            (node.kind == Kind::Root || node.kind == Kind::Vector) && endsInLetterOrDigit(said);
        // A question mark straight after a word ends a question; only one that stands alone is said.
        const bool endsQuestion = node.kind == Kind::Word && node.text == "?" && endsInLetterOrDigit(said);
        // "a cos x", not "acos x"
        const bool afterLetter = node.kind == Kind::Function && endsInLetterOrDigit(said);
        said += endsQuestion ? "?"
                             : (mixedNumber   ? " and "
                                : multiplies  ? " times"
                                : afterLetter ? " "
                                              : "") +
                                   (inverse ? std::string("inverse ") : std::string()) + say(node);
        if (multipliesNext(node, next)) said += ", times ";
    }
    return said;
}

// A fraction of small whole numbers as a teacher says it, "one third" or "two thirds"; empty for any other.
std::string fractionInWords(const Node& node) {
    if (node.kind == Kind::Row && node.children.size() == 1) return fractionInWords(node.children.front());
    if (node.kind == Kind::Row && node.children.size() == 2 && opensWithMinus(node.children.front())) {
        const std::string fraction = fractionInWords(node.children.back());
        return fraction.empty() ? "" : "minus " + fraction;
    }
    if (node.kind != Kind::Fraction) return "";
    constexpr std::array<std::string_view, 10> counts{"",     "one", "two",   "three", "four",
                                                      "five", "six", "seven", "eight", "nine"};
    constexpr std::array<std::string_view, 11> parts{
        "", "", "half", "third", "quarter", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"};
    const std::string over = say(node.children[0]);
    const std::string under = say(node.children[1]);
    const auto isSmall = [](const std::string& said, std::size_t below) {
        return said.size() <= 2 && std::ranges::all_of(said, isDigit) && !said.empty() &&
               std::stoul(said) > 0 && std::stoul(said) < below;
    };
    if (!isSmall(over, counts.size()) || !isSmall(under, parts.size()) || parts[std::stoul(under)].empty())
        return "";
    const std::size_t count = std::stoul(over);
    const std::string_view part = parts[std::stoul(under)];
    const std::string plural = part == "half" ? "halves" : std::string(part) + "s";
    return std::string(counts[count]) + " " + (count == 1 ? std::string(part) : plural);
}

std::string power(const Node& exponent) {
    // "8 to the power one third", not "8 to the power 1 over 3", which might be heard as a third of 8.
    if (const std::string fraction = fractionInWords(exponent); !fraction.empty())
        return " to the power " + fraction + " ";
    const std::string said = say(exponent);
    // Spaced on both sides, as a letter may follow: "pi r squared h".
    if (said == "2") return " squared ";
    if (said == "3") return " cubed ";
    const bool isFraction =
        std::ranges::any_of(exponent.children, [](const Node& term) { return term.kind == Kind::Fraction; });
    return " to the power " + said + (isCompound(exponent) || isFraction ? ", end power " : " ");
}

std::string say(const Node& node) {
    const std::vector<Node>& inner = node.children;
    switch (node.kind) {
        case Kind::Space:
        case Kind::LineBreak: return " ";
        case Kind::Embedded: return node.isBox() ? " a box " : "";
        case Kind::Operator: return " " + std::string(wordFor(node.text)) + " ";
        case Kind::Comma: return ", ";
        case Kind::Function: return node.text + " ";
        case Kind::Brackets: return "(" + say(inner) + ")";
        case Kind::Index: return power(inner[0]);
        case Kind::Fraction:
            if (isCompoundFraction(node))
                return " the fraction with numerator " + say(inner[0]) + " and denominator " + say(inner[1]) +
                       " ";
            return " " + say(inner[0]) + " over " + say(inner[1]) + " ";
        case Kind::Root: {
            const std::string end = isCompound(inner[0]) ? ", end root " : " ";
            if (inner.size() == 1) return " the square root of " + say(inner[0]) + end;
            return (say(inner[1]) == "3" ? " the cube root of " : " root " + say(inner[1]) + " of ") +
                   say(inner[0]) + end;
        }
        // Its end said, as its bottom number would else run on into what follows it.
        case Kind::Vector:
            return " the column vector " + say(inner[0]) + ", " + say(inner[1]) + ", end vector ";
        case Kind::Dotted: return say(inner) + " recurring ";
        case Kind::Arrowed: return " vector " + say(inner) + " ";
        case Kind::Word:
            // A sign that stands alone in prose, as in "Area = 30 cm²" or a ratio's "2 : 3"; a colon that
            // ends a word is a colon.
            if (wordFor(node.text) != node.text) return " " + std::string(wordFor(node.text)) + " ";
            // The bar of a stem-and-leaf key, "2 | 9 means 29".
            if (node.text == "|") return " bar ";
            // The mark of an angle or a side that is to be found.
            if (node.text == "?") return " question mark ";
            return withGlyphsSaid(withPenceSaid(withPlacesSaid(withUnitApart(node.text))));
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
    // A unit's letter with nothing else, as an option's "m" or the "m" after a box, is the unit.
    const auto isSpace = [](const Node& node) { return node.kind == Kind::Space; };
    const auto word = std::ranges::find_if_not(nodes, isSpace);
    const bool isWordAlone =
        std::ranges::count_if(nodes, isSpace) + 1 == std::ssize(nodes) && word->kind == Kind::Word;
    return withSentencesApart(withWordsSaid(tidied(say(nodes)), isWordAlone));
}

}  // namespace tickmark
