// Exact arithmetic for keys and for what students type.
#pragma once

#include <fmt/core.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace tickmark {

// A rational number of any size, or "no number": what an empty box reads as and what dividing by zero gives.
// No number equals nothing, not even itself, and spreads through arithmetic, so a marking rule needs no
// special case for a missing answer.
class Number {
public:
    Number() : Number(0L) {}
    Number(long whole);
    Number(long numerator, long denominator);
    // A double would bring its binary noise with it: write 0.1_n, or say Number::exactly.
    Number(std::floating_point auto) = delete;

    static Number none();
    // For keys with π, roots or trigonometry, which are then rounded.
    static Number exactly(double value);
    // An optional sign, digits and at most one point; anything else is no number.
    static Number parse(std::string_view text);

    Number(const Number& other);
    Number(Number&& other) noexcept;
    Number& operator=(Number other) noexcept;
    ~Number();

    bool exists() const { return exists_; }
    bool isWhole() const;
    Number numerator() const;    // in lowest terms, with the sign
    Number denominator() const;  // in lowest terms, positive

    // Halves go away from zero, as taught in school. Negative places round to tens, hundreds and so on.
    Number rounded(int places = 0) const;
    Number roundedToFigures(int figures) const;
    Number truncated(int places = 0) const;
    Number floor() const;
    Number ceiling() const;
    Number abs() const;
    Number power(int index) const;
    // The index in standard form: 2 for 345, -1 for 0.5, and 0 for zero.
    int magnitude() const;

    double toDouble() const;
    // Nothing unless the number is whole and fits.
    std::optional<int> toInt() const;
    // The shortest exact decimal, never with an exponent; one that does not end is rounded to ten places.
    std::string text() const;
    std::string fixed(int places) const;
    std::string toFigures(int figures) const;

    friend Number operator+(const Number& a, const Number& b) { return combine(mpq_add, a, b); }
    friend Number operator-(const Number& a, const Number& b) { return combine(mpq_sub, a, b); }
    friend Number operator*(const Number& a, const Number& b) { return combine(mpq_mul, a, b); }
    friend Number operator/(const Number& a, const Number& b) {
        return b == 0 ? none() : combine(mpq_div, a, b);
    }
    Number operator-() const { return 0 - *this; }
    Number& operator+=(const Number& other) { return *this = *this + other; }

    friend bool operator==(const Number& a, const Number& b) { return std::is_eq(a <=> b); }
    friend std::partial_ordering operator<=>(const Number& a, const Number& b);

private:
    static Number combine(void (*operation)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Number& a,
                          const Number& b);
    Number wholeFrom(mpz_srcptr whole) const;

    mpq_t value_;
    bool exists_ = true;
};

// An exact decimal: 0.1_n + 0.2_n == 0.3_n.
inline Number operator""_n(const char* digits) {
    return Number::parse(digits);
}

}  // namespace tickmark

// "{}" writes Number::text, and "{:.2f}" Number::fixed.
template <>
struct fmt::formatter<tickmark::Number> {
    constexpr auto parse(format_parse_context& context) {
        auto next = context.begin();
        if (context.end() - next >= 3 && next[0] == '.' && next[2] == 'f') {
            places = next[1] - '0';
            next += 3;
        }
        return next;
    }

    auto format(const tickmark::Number& number, format_context& context) const {
        return fmt::format_to(context.out(), "{}", places < 0 ? number.text() : number.fixed(places));
    }

    int places = -1;
};
