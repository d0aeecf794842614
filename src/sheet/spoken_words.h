// The last of the spoken form: words that a speech synthesiser would say other than the page means, however
// they came to be in the text.
#pragma once

#include <string>
#include <string_view>

namespace tickmark {

// A shortening that a page uses, as "cm" or "d.p.", and its words after 1 and after any other count.
struct Shortening {
    std::string_view shortened;
    std::string_view one;
    std::string_view many;

    // Its words after the count, as "1 centimetre" and "2 centimetres".
    constexpr std::string_view wordsAfter(std::string_view count) const { return count == "1" ? one : many; }
};

// A price in pence, as "145p", and the pence of an amount in pounds.
constexpr Shortening pence{"p", "penny", "pence"};

// Letters that name points and sides said as letters, and units and money in words. A
// letter alone is a unit only after a number, or as a word of prose that stands alone, as an option's "m"
// does; elsewhere it is a variable or a part's letter.
std::string withWordsSaid(std::string_view said, bool isWordAlone);

// Words begun so that a synthesiser hears a sentence start there: espeak-ng ends a sentence at a full stop
// only before a capital or a digit, and runs "equals 2. x equals" on. A word takes its capital; a letter,
// which as a capital would be another letter, takes an invisible separator, before which espeak-ng breaks
// as it does before a capital.
std::string startingSentence(std::string_view words);
// Each sentence within a text so begun.
std::string withSentencesApart(std::string_view said);

}  // namespace tickmark
