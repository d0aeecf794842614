// The source of a question's values.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tickmark {

// A script that does not fit the question: a value out of range, or too few or too many of them.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Draw {
public:
    // The same seed gives the same values on every machine.
    explicit Draw(std::uint64_t seed) : state_(seed) {}
    // Gives out these results in order, for tests and the inspector.
    static Draw scripted(std::vector<double> results);

    // From low to high, both included.
    int integer(int low, int high);
    // As integer, drawn again until it suits.
    int integerThat(int low, int high, std::predicate<int> auto suits) {
        while (true) {
            if (const int value = integer(low, high); suits(value)) return value;
        }
    }
    int nonZero(int low, int high) {
        return integerThat(low, high, [](int value) { return value != 0; });
    }
    // Two integers, both drawn again until they suit.
    std::pair<int, int> pairThat(int low, int high, std::predicate<int, int> auto suit) {
        while (true) {
            const int first = integer(low, high);
            const int second = integer(low, high);
            if (suit(first, second)) return {first, second};
        }
    }
    // One draw, from 1 to the number of values, picks a copy of one of them.
    template <typename Values = std::initializer_list<int>>
    auto oneOf(const Values& values) {
        return values.begin()[integer(1, static_cast<int>(values.size())) - 1];
    }
    // From low up to high.
    double real(double low, double high);

    // Throws if a script has values left over.
    void finish() const;

private:
    double uniform();
    double nextInScript(double low, double high);

    std::uint64_t state_;
    std::optional<std::vector<double>> script_;
    std::size_t used_ = 0;
};

}  // namespace tickmark
