// A picture that the student builds by pressing a button, such as a tally.
#pragma once

#include <functional>
#include <string>

#include "sheet/figure.h"

namespace tickmark {

// It starts at 1, and each press adds one until it wraps round to 1 again.
struct Stepper {
    int stateAfter(int presses) const { return 1 + presses % lastState; }

    operator Markup() const { return "[" + name + "]"; }

    std::string name;
    int key;
    int lastState;
    // Every state's picture must be the same size.
    std::function<Figure(int state)> picture;
    // The button's name for a screen reader: what a press adds to, and where.
    std::string description = {};
};

}  // namespace tickmark
