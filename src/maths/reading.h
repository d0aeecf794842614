// Reading what a student has typed.
#pragma once

#include <string_view>

#include "maths/number.h"

namespace tickmark {

// The printed sign, which may be pasted in place of a hyphen.
constexpr std::string_view minusSign = "−";

std::string_view trimmed(std::string_view text);

// The whole text as one decimal, spaces round it aside: "12-3", "1.2.3", "21/50" and "3x" are no number.
Number readBareNumber(std::string_view text);

// As readBareNumber, but a unit after the number is ignored: "47°", "47 degrees", "12 cm^2".
Number readNumber(std::string_view text);

}  // namespace tickmark
