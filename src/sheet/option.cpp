/*
 * Turns captions or figures into options whose names share a prefix and count up from the first
 * number, in list order; a picture option gets an empty caption and takes over its figure.
 */
#include "sheet/option.h"

#include "sheet/box.h"

namespace tickmark {

std::vector<Option> options(std::string_view prefix, const std::vector<Markup>& captions, int firstNumber) {
    std::vector<Option> result;
    for (const Markup& caption : captions) result.push_back({numbered(prefix, firstNumber++), caption});
    return result;
}

std::vector<Option> pictureOptions(std::string_view prefix, std::vector<Figure> pictures, int firstNumber) {
    std::vector<Option> result;
    for (Figure& picture : pictures)
        result.push_back({numbered(prefix, firstNumber++), "", std::move(picture)});
    return result;
}

}  // namespace tickmark
