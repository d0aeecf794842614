#pragma once

#include <optional>

namespace tickmark {

// The values are the states of the rating indicator.
enum class Rating { Top = 2, Middle = 4, Low = 3 };

// Three quarters of the marks rate top and half rate middle. A score that is no number rates low.
constexpr Rating rate(std::optional<int> score, int maximum) {
    const long long marks = score.value_or(0);
    if (4 * marks >= 3 * maximum) return Rating::Top;
    return 2 * marks >= maximum ? Rating::Middle : Rating::Low;
}

}  // namespace tickmark
