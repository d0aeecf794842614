// Touches that the figures of the notes share.
#pragma once

#include "sheet/figure.h"

namespace tickmark {

// A mirror line, or a line drawn as working.
constexpr Style guideLine{.line = Ink::Red, .dashed = true};

inline Figure captioned(Figure figure, Markup caption) {
    figure.caption = std::move(caption);
    return figure;
}

}  // namespace tickmark
