// The source of a question's values.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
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
    // As integer, drawn again while it is 0.
    int nonZero(int low, int high);
    // One draw, from 1 to the number of values, picks among them.
    int oneOf(std::initializer_list<int> values);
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
