// Timing, and the lines that the benchmarks print.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

namespace tickmark {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using Samples = std::vector<double>;

inline double secondsFor(const auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Seconds(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: with 20
// samples a share of 0.5 picks index 10, the 11th smallest. An empty list, or a share of 1, makes
// at() throw.
inline double quantile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size())));
}

inline double median(const Samples& samples) {
    return quantile(samples, 0.5);
}

// Two decimals below 100 and none from there on: 12.345 prints as 12.35 or 12.34, 250.4 as 250.
inline void printFigure(std::string_view what, double value, std::string_view unit) {
    fmt::print("  {:<52}{:>9.{}f} {}\n", what, value, value < 100 ? 2 : 0, unit);
}

inline void printRatio(std::string_view what, double ratio, std::string_view target, bool met) {
    printFigure(what, ratio, fmt::format("times (target {}: {})", target, met ? "met" : "MISSED"));
}

}  // namespace tickmark
