#include "maths/number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tickmark {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Writes into whole the value times 10^places, rounded towards zero, and says whether that dropped half a
// unit or more. Every rounding comes down to this, worked in whole numbers, so that it makes no numbers on
// the way.
bool scaledTowardsZero(mpz_ptr whole, mpq_srcptr value, int places) {
    mpz_t divisor, rest;
    mpz_init(divisor);
    mpz_init(rest);
    mpz_ui_pow_ui(divisor, 10, static_cast<unsigned long>(std::abs(places)));
    if (places >= 0) {
        mpz_mul(whole, mpq_numref(value), divisor);
        mpz_set(divisor, mpq_denref(value));
    } else {
        mpz_set(whole, mpq_numref(value));
        mpz_mul(divisor, divisor, mpq_denref(value));
    }
    mpz_tdiv_qr(whole, rest, whole, divisor);
    mpz_abs(rest, rest);
    mpz_mul_2exp(rest, rest, 1);
    const bool droppedHalf = mpz_cmp(rest, divisor) >= 0;
    mpz_clear(rest);
    mpz_clear(divisor);
    return droppedHalf;
}

// Halves away from zero.
void scaledAndRounded(mpz_ptr whole, mpq_srcptr value, int places) {
    if (!scaledTowardsZero(whole, value, places)) return;
    if (mpq_sgn(value) < 0) {
        mpz_sub_ui(whole, whole, 1);
    } else {
        mpz_add_ui(whole, whole, 1);
    }
}

// Makes a whole number of units of 10^-places, as a scaled rounding leaves it, the number that it counts.
void unscale(mpq_ptr value, int places) {
    if (places > 0) {
        mpz_ui_pow_ui(mpq_denref(value), 10, static_cast<unsigned long>(places));
        mpq_canonicalize(value);
    } else if (places < 0) {
        mpz_t scale;
        mpz_init(scale);
        mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(-places));
        mpz_mul(mpq_numref(value), mpq_numref(value), scale);
        mpz_clear(scale);
    }
}

// The digits of a whole number of units of 10^-places, with their point and sign.
std::string written(std::string digits, int places, bool negative) {
    if (places > 0) {
        if (std::ssize(digits) <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
    }
    return negative ? "-" + digits : digits;
}

// The size of a number times 10^places, rounded with halves away from zero, and its sign, where its terms and
// that size fit in a machine word, as nearly all do: without large arithmetic.
struct SmallScaled {
    std::uint64_t size;
    bool negative;
};

std::optional<SmallScaled> smallScaledAndRounded(mpq_srcptr value, int places) {
    constexpr int mostPlaces = 19;  // 10^19 still fits
    if (places < 0 || places > mostPlaces || !mpz_fits_slong_p(mpq_numref(value)) ||
        !mpz_fits_ulong_p(mpq_denref(value)))
        return std::nullopt;
    const long top = mpz_get_si(mpq_numref(value));
    const std::uint64_t size =
        top < 0 ? 0 - static_cast<std::uint64_t>(top) : static_cast<std::uint64_t>(top);
    const std::uint64_t bottom = mpz_get_ui(mpq_denref(value));
    std::uint64_t scale = 1;
    for (int place = 0; place < places; ++place) scale *= 10;
    std::uint64_t scaled = 0;
    if (__builtin_mul_overflow(size, scale, &scaled)) return std::nullopt;
    // A bottom of 1 leaves no rest, and any other halves the whole, so that adding one cannot overflow.
    const std::uint64_t rest = scaled % bottom;
    return SmallScaled{scaled / bottom + (rest >= bottom - rest ? 1 : 0), top < 0};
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
    // Up to 19 digits fit in a machine word, and need no large arithmetic to read.
    constexpr std::size_t digitsInAWord = 19;
    if (digits.size() <= digitsInAWord) {
        std::uint64_t whole = 0;
        for (const char digit : digits) whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
        mpz_set_ui(mpq_numref(result.value_), whole);
    } else {
        mpz_set_str(mpq_numref(result.value_), digits.c_str(), 10);
    }
    if (negative) mpq_neg(result.value_, result.value_);
    unscale(result.value_, places);
    return result;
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
    if (!exists_) return none();
    Number result;
    scaledTowardsZero(mpq_numref(result.value_), value_, places);
    unscale(result.value_, places);
    return result;
}

Number Number::rounded(int places) const {
    if (!exists_) return none();
    Number result;
    if (const auto small = smallScaledAndRounded(value_, places)) {
        mpz_set_ui(mpq_numref(result.value_), small->size);
        if (small->negative) mpz_neg(mpq_numref(result.value_), mpq_numref(result.value_));
    } else {
        scaledAndRounded(mpq_numref(result.value_), value_, places);
    }
    unscale(result.value_, places);
    return result;
}

int Number::magnitude() const {
    if (!exists_ || *this == 0) return 0;
    // Each digit count may be one too high, so start above the answer and come down.
    int index = static_cast<int>(mpz_sizeinbase(mpq_numref(value_), 10)) -
                static_cast<int>(mpz_sizeinbase(mpq_denref(value_), 10)) + 1;
    mpz_t power, size;
    mpz_init(power);
    mpz_init(size);
    // Compares 10^index with the size of the number, both times its denominator, or both over 10^index.
    const auto powerIsLarger = [&] {
        mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(std::abs(index)));
        mpz_abs(size, mpq_numref(value_));
        if (index >= 0) {
            mpz_mul(power, power, mpq_denref(value_));
        } else {
            mpz_mul(size, size, power);
            mpz_set(power, mpq_denref(value_));
        }
        return mpz_cmp(power, size) > 0;
    };
    while (powerIsLarger()) --index;
    mpz_clear(size);
    mpz_clear(power);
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
    if (const auto small = smallScaledAndRounded(value_, places))
        return written(std::to_string(small->size), places, small->negative && small->size != 0);
    mpz_t scaled;
    mpz_init(scaled);
    scaledAndRounded(scaled, value_, places);
    const bool negative = mpz_sgn(scaled) < 0;
    mpz_abs(scaled, scaled);
    std::string digits(mpz_sizeinbase(scaled, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, scaled);
    mpz_clear(scaled);
    digits.resize(std::strlen(digits.c_str()));
    return written(std::move(digits), places, negative);
}

std::string Number::text() const {
    if (!exists_) return "nan";
    // A decimal ends just when its denominator is made of twos and fives.
    mpz_t rest;
    mpz_init_set(rest, mpq_denref(value_));
    const auto twos = static_cast<int>(mpz_scan1(rest, 0));
    mpz_tdiv_q_2exp(rest, rest, static_cast<mp_bitcnt_t>(twos));
    int fives = 0;
    for (; mpz_divisible_ui_p(rest, 5) != 0; ++fives) mpz_divexact_ui(rest, rest, 5);
    const bool ends = mpz_cmp_ui(rest, 1) == 0;
    mpz_clear(rest);
    return fixed(ends ? std::max(twos, fives) : 10);
}

std::string Number::toFigures(int figures) const {
    const Number value = roundedToFigures(figures);
    return value.fixed(std::max(0, figures - 1 - value.magnitude()));
}

}  // namespace tickmark
