// Something that the student clicks: a word, a picture, or a point of a figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/figure.h"
#include "sheet/markup.h"

namespace tickmark {

struct Option {
    operator Markup() const { return "[" + name + "]"; }

    std::string name;
    Markup caption;
    std::optional<Figure> picture = {};
    // A plotted point, whose caption only a screen reader gives.
    bool isPoint = false;
};

// Options named prefix1, prefix2 and so on, or from another first number.
std::vector<Option> options(std::string_view prefix, const std::vector<Markup>& captions,
                            int firstNumber = 1);
std::vector<Option> pictureOptions(std::string_view prefix, std::vector<Figure> pictures,
                                   int firstNumber = 1);

}  // namespace tickmark

template <>
struct fmt::formatter<tickmark::Option> : fmt::formatter<tickmark::Markup> {};
