#include "maths/number.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace tickmark {
namespace {

Number powerOfTen(int index) {
    return Number(10).power(index);
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace

Number::Number(long whole) {
    mpq_init(value_);
    mpq_set_si(value_, whole, 1);
}

Number::Number(long numerator, long denominator) : Number(Number(numerator) / Number(denominator)) {}

Number::Number(const Number& other) : exists_(other.exists_) {
    mpq_init(value_);
    mpq_set(value_, other.value_);
}

Number::Number(Number&& other) noexcept : exists_(other.exists_) {
    mpq_init(value_);
    mpq_swap(value_, other.value_);
}

Number& Number::operator=(Number other) noexcept {
    mpq_swap(value_, other.value_);
    exists_ = other.exists_;
    return *this;
}

Number::~Number() {
    mpq_clear(value_);
}

Number Number::none() {
    Number result;
    result.exists_ = false;
    return result;
}

Number Number::exactly(double value) {
    if (!std::isfinite(value)) return none();
    Number result;
    mpq_set_d(result.value_, value);
    return result;
}

Number Number::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::string digits(text);
    int places = 0;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        places = static_cast<int>(digits.size() - point);
    }
    if (digits.empty() || !std::ranges::all_of(digits, isDigit)) return none();

    Number result;
    mpz_set_str(mpq_numref(result.value_), digits.c_str(), 10);
    if (negative) mpq_neg(result.value_, result.value_);
    return places == 0 ? result : result / powerOfTen(places);
}

Number Number::combine(void (*operation)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Number& a, const Number& b) {
    if (!a.exists_ || !b.exists_) return none();
    Number result;
    operation(result.value_, a.value_, b.value_);
    return result;
}

std::partial_ordering operator<=>(const Number& a, const Number& b) {
    if (!a.exists_ || !b.exists_) return std::partial_ordering::unordered;
    return mpq_cmp(a.value_, b.value_) <=> 0;
}

Number Number::wholeFrom(mpz_srcptr whole) const {
    Number result;
    mpq_set_z(result.value_, whole);
    result.exists_ = exists_;
    return result;
}

bool Number::isWhole() const {
    return exists_ && mpz_cmp_ui(mpq_denref(value_), 1) == 0;
}

Number Number::numerator() const {
    return wholeFrom(mpq_numref(value_));
}

Number Number::denominator() const {
    return wholeFrom(mpq_denref(value_));
}

Number Number::floor() const {
    Number result = numerator();
    mpz_fdiv_q(mpq_numref(result.value_), mpq_numref(value_), mpq_denref(value_));
    return result;
}

Number Number::ceiling() const {
    return -(-*this).floor();
}

Number Number::abs() const {
    return *this < 0 ? -*this : *this;
}

Number Number::power(int index) const {
    if (index < 0) return 1 / power(-index);
    Number result = *this;
    mpz_pow_ui(mpq_numref(result.value_), mpq_numref(value_), index);
    mpz_pow_ui(mpq_denref(result.value_), mpq_denref(value_), index);
    return result;
}

Number Number::truncated(int places) const {
    const Number scale = powerOfTen(places);
    const Number size = (abs() * scale).floor() / scale;
    return *this < 0 ? -size : size;
}

Number Number::rounded(int places) const {
    const Number half = powerOfTen(-places) / 2;
    return (*this < 0 ? *this - half : *this + half).truncated(places);
}

int Number::magnitude() const {
    if (!exists_ || *this == 0) return 0;
    // Each digit count may be one too high, so start above the answer and come down.
    int index = static_cast<int>(mpz_sizeinbase(mpq_numref(value_), 10)) -
                static_cast<int>(mpz_sizeinbase(mpq_denref(value_), 10)) + 1;
    while (powerOfTen(index) > abs()) --index;
    return index;
}

Number Number::roundedToFigures(int figures) const {
    return rounded(figures - 1 - magnitude());
}

double Number::toDouble() const {
    return exists_ ? mpq_get_d(value_) : std::nan("");
}

std::optional<int> Number::toInt() const {
    if (!isWhole() || !mpz_fits_sint_p(mpq_numref(value_))) return std::nullopt;
    return static_cast<int>(mpz_get_si(mpq_numref(value_)));
}

std::string Number::fixed(int places) const {
    if (!exists_) return "nan";
    const Number scaled = places == 0 && isWhole() ? *this : (*this * powerOfTen(places)).rounded();
    std::string digits(mpz_sizeinbase(mpq_numref(scaled.value_), 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, mpq_numref(scaled.abs().value_));
    digits.resize(std::strlen(digits.c_str()));

    if (places > 0) {
        if (std::ssize(digits) <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
    }
    return scaled < 0 ? "-" + digits : digits;
}

std::string Number::text() const {
    // A decimal ends just when its denominator is made of twos and fives.
    Number rest = denominator();
    const auto takeOut = [&rest](const Number& prime) {
        return static_cast<int>(
            mpz_remove(mpq_numref(rest.value_), mpq_numref(rest.value_), mpq_numref(prime.value_)));
    };
    const int places = isWhole() ? 0 : std::max(takeOut(2), takeOut(5));
    return fixed(rest == 1 ? places : 10);
}

std::string Number::toFigures(int figures) const {
    const Number value = roundedToFigures(figures);
    return value.fixed(std::max(0, figures - 1 - value.magnitude()));
}

}  // namespace tickmark
