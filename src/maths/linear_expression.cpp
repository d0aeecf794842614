/*
 * Reads a typed sum into coefficients by letter, and divides one such sum by another. Unreadable
 * text and a sum that cancels out both end up without terms, and dividing with either gives no
 * number. Reading drops zero coefficients, so the division can take its factor from the first
 * terms.
 */
#include "maths/linear_expression.h"

#include <algorithm>
#include <string>

#include "maths/reading.h"

namespace tickmark {

LinearExpression LinearExpression::read(std::string_view typed) {
    const std::string plain = withPlainSigns(typed);
    std::string_view text = plain;
    LinearExpression sum;
    while (!text.empty()) {
        // The search starts at 1 so that a leading sign stays with its term: 21d-b splits into 21d
        // and -b.
        std::string_view term = text.substr(0, text.find_first_of("+-", 1));
        text.remove_prefix(term.size());
        const int sign = term.starts_with('-') ? -1 : 1;
        if (term.starts_with('-') || term.starts_with('+')) term.remove_prefix(1);
        if (term.empty()) return {};

        const char letter = term.back() >= 'a' && term.back() <= 'z' ? term.back() : '1';
        if (letter != '1') term.remove_suffix(1);
        if (term.find_first_not_of("0123456789") != std::string_view::npos) return {};
        // A bare letter leaves no digits and counts as 1, so -b adds -1.
        sum.coefficients_[letter] += sign * (term.empty() ? Number(1) : Number::parse(term));
    }
    std::erase_if(sum.coefficients_, [](const auto& term) { return term.second == 0; });
    return sum;
}

Number operator/(const LinearExpression& multiple, const LinearExpression& base) {
    if (multiple.coefficients_.empty() || base.coefficients_.empty()) return Number::none();
    const Number factor = multiple.coefficients_.begin()->second / base.coefficients_.begin()->second;
    // Both maps run in letter order, so like terms pair up: 6a+4b over 3a+2b gives 2, but 6a+5b
    // fails, as 5 is not 2 * 2.
    const bool inProportion = std::ranges::equal(
        multiple.coefficients_, base.coefficients_, [&](const auto& term, const auto& original) {
            return term.first == original.first && term.second == factor * original.second;
        });
    return inProportion ? factor : Number::none();
}

}  // namespace tickmark
