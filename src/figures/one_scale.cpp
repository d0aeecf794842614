#include "figures/one_scale.h"

#include <algorithm>
#include <cmath>

namespace tickmark {
namespace {

bool isCompared(const Figure& figure) {
    return figure.sizing == Figure::Sizing::Fit && figure.isDrawnAccurately() && figure.extent().x >= 0;
}

double shorterSpan(const Figure& figure) {
    const Point spans = figure.extent();
    return std::max(std::min(spans.x, spans.y), 1e-6);
}

bool takes(const Figure& figure, double scale) {
    return figure.sizing == Figure::Sizing::Fixed && figure.pixelsPerUnitSoFar() == scale;
}

}  // namespace

std::vector<Figure> atOneScale(const std::function<std::vector<Figure>(double pixelsPerUnit)>& draw,
                               Room room) {
    std::vector<Figure> row = draw(0);
    double widths = 0, scale = INFINITY;
    int compared = 0;
    for (const Figure& figure : row) {
        if (!isCompared(figure)) continue;
        widths += figure.size.x;
        scale = std::min(scale, figure.size.y / std::max(figure.extent().y, 1e-6));
        ++compared;
    }
    if (compared < 2) return row;
    // The largest scale at which the compared figures, as drawn at some scale, keep to the widths given.
    const auto fitting = [&](const std::vector<Figure>& drawn) {
        double lengths = 0, least = INFINITY;
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (!isCompared(row[index])) continue;
            const double across = std::max(drawn[index].extent().x, 1e-6);
            lengths += across;
            least = std::min(least, row[index].size.x / across);
        }
        return room == Room::Shared ? widths / lengths : least;
    };
    scale = std::min(scale, fitting(row));
    std::vector<Figure> atScale = draw(scale);
    // At a scale shared with others a figure may take more room than at its own, as a label that no longer
    // fits inside it stands beside it; the row then narrows until its figures fit together.
    for (int narrowed = 0; narrowed < 4; ++narrowed) {
        const double narrower = fitting(atScale);
        if (narrower >= scale - 1e-9) break;
        scale = narrower;
        atScale = draw(scale);
    }
    for (std::size_t index = 0; index < row.size(); ++index) {
        const Figure& own = row[index];
        if (!isCompared(own)) {
            atScale[index] = own;
            continue;
        }
        if (takes(atScale[index], scale) && scale * shorterSpan(own) >= leastPixels) continue;
        // Too small at the row's scale to hold its marks and labels, it says that it is not to the scale of
        // the others. Spread across the row, it is drawn only as much larger as it needs, to keep some sense
        // of their sizes; in a column of its own, as large as its room allows.
        const double ownScale = room == Room::Shared ? own.pixelsPerUnitSoFar() : 0;
        Figure larger = own;
        for (double enlarged = std::max(scale, leastPixels / shorterSpan(own)); enlarged < ownScale;
             enlarged *= 1.1) {
            if (Figure tried = draw(enlarged)[index]; takes(tried, enlarged)) {
                larger = std::move(tried);
                break;
            }
        }
        // One that cannot be drawn larger than the row's scale is at that scale already.
        if (std::abs(larger.pixelsPerUnitSoFar() - scale) > 1e-9) larger.notDrawnAccurately();
        atScale[index] = std::move(larger);
    }
    return atScale;
}

std::vector<double> keepingOrder(const std::vector<double>& lengths, std::vector<double> shape) {
    std::ranges::sort(shape, std::greater{});
    std::vector<double> drawn(lengths.size());
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        // Its place among the lengths from the longest, and how many share it.
        const auto longer =
            std::ranges::count_if(lengths, [&](double other) { return other > lengths[index]; });
        const auto equal = std::ranges::count(lengths, lengths[index]);
        double sum = 0;
        for (auto place = longer; place < longer + equal; ++place) sum += shape.at(place);
        drawn[index] = sum / static_cast<double>(equal);
    }
    return drawn;
}

Figure inCentimetres(Figure figure, double centimetresPerUnit, double pixelsPerCm,
                     double leastPixelsPerUnit) {
    const auto scaled = [centimetresPerUnit](Point& point) { point = point * centimetresPerUnit; };
    for (Path& path : figure.paths) {
        for (Spot& spot : path.spots) scaled(spot.at);
    }
    for (Label& label : figure.labels) {
        scaled(label.at);
        if (label.atEdge) scaled(*label.atEdge);
        label.measures *= centimetresPerUnit;
    }
    if (figure.sizing == Figure::Sizing::Fixed) figure.size = figure.size * (1 / centimetresPerUnit);
    if (pixelsPerCm > 0 && pixelsPerCm * centimetresPerUnit >= leastPixelsPerUnit)
        figure.pixelsPerUnit(pixelsPerCm);
    return figure;
}

double recedingLength(double length, double usual, const std::vector<DrawnEdge>& others) {
    // A tenth apart, so that a longer edge is seen to be longer.
    constexpr double apart = 1.1;
    double least = 0, most = INFINITY;
    for (const auto& [other, drawn] : others) {
        if (std::abs(other - length) < 1e-9) return drawn;
        if (other < length)
            least = std::max(least, drawn);
        else
            most = std::min(most, drawn);
    }
    // Between two edges that leave it too little room, it stands half way.
    if (least * apart > most / apart) return std::sqrt(least * most);
    return std::clamp(usual, least * apart, most / apart);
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
