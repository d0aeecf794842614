#pragma once

#include "maths/number.h"

namespace tickmark {

// A fraction as it is written, which need not be in lowest terms.
struct Fraction {
    Number top;
    Number bottom;

    static Fraction lowest(const Number& value) { return {value.numerator(), value.denominator()}; }
    Number value() const { return top / bottom; }
};

}  // namespace tickmark

// Writes the markup of a stacked fraction, for use between dollar signs.
template <>
struct fmt::formatter<tickmark::Fraction> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(const tickmark::Fraction& fraction, format_context& context) const {
        return fmt::format_to(context.out(), "frac({}, {})", fraction.top, fraction.bottom);
    }
};
