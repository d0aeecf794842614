// A box that the student types into.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "maths/number.h"
#include "sheet/markup.h"

namespace tickmark {

// The characters that a box lets in, with ranges such as 0-9. Without a-z's capitals, a typed capital goes in
// as its small letter.
namespace characters {
constexpr std::string_view any = "";
constexpr std::string_view digits = "0-9";
constexpr std::string_view decimal = "0-9.";
constexpr std::string_view signedDecimal = "-.0-9";
constexpr std::string_view algebra = "0-9a-z^+-";
constexpr std::string_view algebraWithBrackets = "0-9a-z^+-()";
}  // namespace characters

struct Box {
    // Rounds the key, and shows it with that many decimals.
    Box places(int decimals) const;
    // The same, but a key that needs no rounding is shown as it is: 75 and 37.5, not 75.0 and 37.50.
    Box placesWhereNeeded(int decimals) const;
    // The same, for significant figures.
    Box figures(int count) const;
    // Wide enough for so many characters, to keep the boxes of a table or a list alike.
    Box wide(int count) const;
    Box allowing(std::string_view pattern) const;
    // What a screen reader calls it, where neither a prompt nor a table's headings say.
    Box describedAs(std::string words) const;
    // What it holds, said after its part's question, where the boxes beside it would otherwise sound alike:
    // "stem, before the bar", "the larger number".
    Box called(std::string what) const;
    // What its number is counted or measured in, where the page writes no unit after it but the question
    // makes one plain, as students for a count of them, so that the number may be typed with it.
    Box measuredIn(std::string unitOfAnswer) const;

    // What is left of a text when it is typed here.
    std::string admit(std::string_view text) const;
    bool holdsKey(std::string_view typed) const;

    operator Markup() const { return "[" + name + "]"; }

    std::string name;
    std::string key;    // the model answer, as it would be typed
    std::string shown;  // the same, as maths
    Number value;       // no number if the key is a text
    int width = 0;
    std::optional<std::string_view> allowed = {};
    std::string description = {};
    std::string role = {};
    std::string unit = {};  // what the page writes after the box, as in "{} cm²"; typed after its number too
};

Box box(std::string name, const Number& key);
// Right when the text is the key, spaces and capitals aside. The key is shown as maths, unless it is a word.
Box textBox(std::string name, std::string key);

// "fpinput" and 3 give "fpinput3".
std::string numbered(std::string_view prefix, int number);

}  // namespace tickmark

template <>
struct fmt::formatter<tickmark::Box> : fmt::formatter<tickmark::Markup> {};
