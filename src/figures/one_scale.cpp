#include "figures/one_scale.h"

#include <algorithm>
#include <cmath>

namespace tickmark {
namespace {

bool isCompared(const Figure& figure) {
    return figure.sizing == Figure::Sizing::Fit && figure.isDrawnAccurately() && figure.extent().x >= 0;
}

}  // namespace

std::vector<Figure> atOneScale(const std::function<std::vector<Figure>(double pixelsPerUnit)>& draw) {
    std::vector<Figure> row = draw(0);
    // Smaller than this either way, a figure no longer holds its marks and labels clear of one another.
    constexpr double leastPixels = 34;
    double widths = 0, lengths = 0, scale = INFINITY;
    int compared = 0;
    for (const Figure& figure : row) {
        if (!isCompared(figure)) continue;
        const Point spans = figure.extent();
        widths += figure.size.x;
        lengths += spans.x;
        scale = std::min(scale, figure.size.y / std::max(spans.y, 1e-6));
        ++compared;
    }
    scale = std::min(scale, widths / std::max(lengths, 1e-6));
    const bool fits = std::ranges::all_of(row, [scale](const Figure& figure) {
        const Point spans = figure.extent();
        return !isCompared(figure) || scale * std::min(spans.x, spans.y) >= leastPixels;
    });
    if (compared < 2 || !fits) return row;
    std::vector<Figure> atScale = draw(scale);
    for (std::size_t index = 0; index < row.size(); ++index) {
        const Figure& figure = atScale[index];
        const bool declined = figure.sizing != Figure::Sizing::Fixed || figure.pixelsPerUnitSoFar() != scale;
        if (!isCompared(row[index])) {
            atScale[index] = row[index];
        } else if (declined) {
            return row;
        }
    }
    return atScale;
}

double scaleWithin(Figure& figure, Point room, double pixelsPerUnit) {
    if (pixelsPerUnit > 0) {
        figure.pixelsPerUnit(pixelsPerUnit);
    } else {
        figure.fit(room.x, room.y);
    }
    return figure.pixelsPerUnitSoFar();
}

}  // namespace tickmark
