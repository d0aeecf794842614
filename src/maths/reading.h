// Reading what a student has typed.
#pragma once

#include <string>
#include <string_view>

#include "maths/number.h"

namespace tickmark {

// The printed sign, which may be pasted in place of a hyphen.
constexpr std::string_view minusSign = "−";

std::string_view trimmed(std::string_view text);

// A typed expression with each sign written plainly: the printed minus as a hyphen, and a term's minus
// written after a plus, as in "5+-54c" or "x + −1", as that minus alone. Two minuses are left as they are,
// since "5--54c" is another expression.
std::string withPlainSigns(std::string_view expression);

// The whole text as one decimal, spaces round it aside: "12-3", "1.2.3", "21/50" and "3x" are no number.
// Its sign is read as withPlainSigns writes it: "+-4" and "+ −4" are −4, but "--4" is no number.
Number readBareNumber(std::string_view text);

// As readBareNumber, but the number may be followed by the unit that the page writes beside its box, in any
// usual spelling: "47°" or "47 degrees" where it writes °, "12 cm^2" where it writes cm². Any other text
// after it, such as another unit or "or more", leaves no number, since the answer would then be something
// else. The number may stand in one pair of brackets, as in "(-4)". A full stop may end it, as it would a
// sentence: "2.3." is 2.3, as "53." is 53.
Number readNumber(std::string_view typed, std::string_view unit = {});

}  // namespace tickmark
