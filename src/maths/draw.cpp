/*
 * Hands out values from a seeded generator or from a script of fixed results. Both integer and
 * real pick the source by whether script_ is set, and used_ steps through the script in call
 * order. A final call to finish confirms that no result is left over.
 */
#include "maths/draw.h"

#include <fmt/core.h>

#include <cmath>

namespace tickmark {

Draw Draw::scripted(std::vector<double> results) {
    Draw draw(0);
    draw.script_ = std::move(results);
    return draw;
}

int Draw::integer(int low, int high) {
    // The draw stays below 1, so for 1 to 6 the product stays below 6 and the cast gives 0 to 5.
    if (!script_) return low + static_cast<int>(uniform() * (high - low + 1));
    const double value = nextInScript(low, high);
    if (value != std::floor(value))
        throw ScriptError(fmt::format("draw {} must be whole, not {}", used_, value));
    return static_cast<int>(value);
}

double Draw::real(double low, double high) {
    return script_ ? nextInScript(low, high) : low + uniform() * (high - low);
}

void Draw::finish() const {
    if (script_ && used_ < script_->size()) {
        throw ScriptError(fmt::format("too many draws: {} given, {} made", script_->size(), used_));
    }
}

// SplitMix64, whose output is well mixed even for neighbouring seeds.
double Draw::uniform() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Keeps the top 53 bits, which a double holds exactly, and scales them to run from 0 up to but
    // not including 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double Draw::nextInScript(double low, double high) {
    if (used_ == script_->size()) {
        throw ScriptError(fmt::format("too few draws: draw {} runs from {} to {}", used_ + 1, low, high));
    }
    const double value = (*script_)[used_++];
    // Negated so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= low && value <= high)) {
        throw ScriptError(
            fmt::format("draw {} runs from {} to {}, so cannot be {}", used_, low, high, value));
    }
    return value;
}

}  // namespace tickmark
