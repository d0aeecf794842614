// A typed sum of terms such as 21d-b or -12c+5.
#pragma once

#include <map>
#include <string_view>

#include "maths/number.h"

namespace tickmark {

class LinearExpression {
public:
    // Each term is a sign (optional on the first, and a minus may follow a plus), then a whole number, a
    // small letter or both. Like terms are collected. Any other text reads as an expression without terms.
    static LinearExpression read(std::string_view typed);

    // The number, never zero, that one expression is times the other; no number if there is none.
    friend Number operator/(const LinearExpression& multiple, const LinearExpression& base);

private:
    std::map<char, Number> coefficients_;  // by letter, with the constant under '1'; none is zero
};

}  // namespace tickmark
