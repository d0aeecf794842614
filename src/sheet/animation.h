// A short film with play and replay buttons. Watching it changes no answer.
#pragma once

#include <functional>
#include <string>

#include "sheet/figure.h"

namespace tickmark {

struct Animation {
    std::string name;
    std::string title;
    // What it draws, step by step, from the values that draw it, for a student who cannot see it.
    std::string description;
    double seconds;
    // From the opening still at 0 to the last picture at 1, all the same size.
    std::function<Figure(double progress)> frame;
};

}  // namespace tickmark
