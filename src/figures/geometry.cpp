#include "figures/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tickmark {
namespace {

constexpr Style thin{.width = 1.3};

double crossProduct(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// The directions of two arms, ordered so that turning anticlockwise between them is at most a half turn.
std::pair<double, double> smallerTurn(Point arm, Point vertex, Point otherArm) {
    const double from = (arm - vertex).angle();
    const double turn = std::remainder((otherArm - vertex).angle() - from, 360);
    return {from + std::min(turn, 0.0), from + std::max(turn, 0.0)};
}

Point outwards(Point from, Point to, Point inside) {
    const Point left = (to - from).unit().perpendicular();
    return crossProduct(to - from, inside - from) > 0 ? -left : left;
}

// Copies of a mark, drawn for a side that runs to the right, spaced along a side round a point of it.
void repeatAlong(Figure& figure, Point at, Point from, Point to, int count, const std::vector<Point>& shape) {
    constexpr double spacing = 5.5;
    for (int copy = 0; copy < count; ++copy) {
        std::vector<Point> pixels;
        for (const Point corner : shape) {
            pixels.push_back(
                rotated(corner + Point((copy - (count - 1) / 2.0) * spacing, 0), (to - from).angle()));
        }
        figure.mark(at, pixels, {.width = 1.5});
    }
}

// The point of a stretch of a side that stands furthest from the other lines and marks drawn so far, such as
// a height dropped onto the side, or an edge that runs close along it; its middle wherever that is clear
// enough.
Point clearestAlong(const Figure& figure, Point from, Point to) {
    const double length = (to - from).length();
    const auto onTheSide = [&](Point point) {
        return std::abs(crossProduct(to - from, point - from)) < 1e-6 * length * length;
    };
    // Clear enough: a right angle's mark and half an arrowhead, and room to tell them apart.
    const double pixels = figure.pixelsPerUnitSoFar();
    const double enough = 20 / pixels;
    const auto clearance = [&](Point point) {
        double least = enough;
        for (const Path& path : figure.paths) {
            if (path.style.line == Ink::None || path.spots.empty()) continue;
            const std::size_t count = path.spots.size() + (path.closed ? 1 : 0);
            if (count == 1) {
                if (!onTheSide(path.spots[0].at))
                    least = std::min(least, (point - path.spots[0].at).length());
                continue;
            }
            // A mark drawn in pixels round its point, such as a right angle at a foot on the side: where its
            // strokes run, which at a small scale reach well beyond the point.
            if (std::ranges::all_of(path.spots,
                                    [&](const Spot& spot) { return spot.at == path.spots[0].at; })) {
                const auto drawn = [&](std::size_t index) {
                    const Spot& spot = path.spots[index % path.spots.size()];
                    return spot.at + spot.shift / pixels;
                };
                for (std::size_t index = 0; index + 1 < count; ++index)
                    least = std::min(least, distanceTo(point, drawn(index), drawn(index + 1)));
                continue;
            }
            for (std::size_t index = 0; index + 1 < count; ++index) {
                const Point a = path.spots[index].at, b = path.spots[(index + 1) % path.spots.size()].at;
                if (onTheSide(a) && onTheSide(b)) continue;
                least = std::min(least, distanceTo(point, a, b));
            }
        }
        return least;
    };
    Point best = midpoint(from, to);
    double bestClearance = clearance(best);
    for (const double offset : {0.1, 0.2, 0.3, 0.4, 0.45}) {
        for (const double share : {0.5 - offset, 0.5 + offset}) {
            const Point point = from + (to - from) * share;
            if (const double clear = clearance(point); clear > bestClearance + 1e-9)
                best = point, bestClearance = clear;
        }
    }
    return best;
}

}  // namespace

void markAngle(Figure& figure, Point arm, Point vertex, Point otherArm, Markup text, Ink ink) {
    const auto [from, to] = smallerTurn(arm, vertex, otherArm);
    markTurn(figure, vertex, from, to, std::move(text), ink);
}

void markReflexAngle(Figure& figure, Point arm, Point vertex, Point otherArm, Markup text, Ink ink) {
    const auto [from, to] = smallerTurn(arm, vertex, otherArm);
    markTurn(figure, vertex, to, from + 360, std::move(text), ink);
}

namespace {

// A narrow angle needs a longer radius to be seen at all: its rim is never shorter than a few letters.
double markRadius(double degrees) {
    constexpr double shortestRim = 16;
    return std::clamp(std::max(34 - degrees / 5, shortestRim / (degrees * std::numbers::pi / 180)), 15.0,
                      44.0);
}

// A line that leaves the vertex between the arms, such as a hidden edge, stops at the rim rather than run
// through the mark.
void stopAtRim(Figure& figure, Point vertex, double from, double to, double radius) {
    for (Path& path : figure.paths) {
        if (path.closed || path.spots.size() < 2) continue;
        const std::size_t last = path.spots.size() - 1;
        for (const auto& [end, next] : {std::pair<std::size_t, std::size_t>{0, 1}, {last, last - 1}}) {
            Spot& spot = path.spots[end];
            const Point along = path.spots[next].at - vertex;
            if ((spot.at - vertex).length() > 1e-9 || spot.shift.length() > 0 || along.length() < 1e-9)
                continue;
            const double turn = std::fmod(along.angle() - from + 720, 360);
            if (turn > 0.5 && turn < to - from - 0.5) spot.shift = along.unit() * (radius + 2);
        }
    }
}

}  // namespace

void markTurn(Figure& figure, Point vertex, double from, double to, Markup text, Ink ink) {
    const double radius = markRadius(to - from);
    stopAtRim(figure, vertex, from, to, radius);
    std::vector<Point> rim = arc({}, radius, from, to);
    figure.mark(vertex, rim, {.line = ink, .width = 1.4});
    rim.emplace_back();
    figure.mark(vertex, rim, {.line = Ink::None, .fill = ink, .fillOpacity = 0.18}, true);
    if (text.empty()) return;

    Label& label = figure.label(vertex, std::move(text), polar(1, (from + to) / 2));
    label.gap = radius + 4;
    label.wedge = to - from;
}

void markRightAngle(Figure& figure, Point arm, Point vertex, Point otherArm, double side) {
    const Point along = (arm - vertex).unit() * side;
    const Point across = (otherArm - vertex).unit() * side;
    figure.mark(vertex, {along, along + across, across}, thin);
}

void markEqual(Figure& figure, Point from, Point to, int dashes) {
    repeatAlong(figure, clearestAlong(figure, from, to), from, to, dashes, {{0, -5}, {0, 5}});
}

void markParallel(Figure& figure, Point from, Point to, int arrowheads) {
    repeatAlong(figure, clearestAlong(figure, from, to), from, to, arrowheads, {{-4, -5}, {3, 0}, {-4, 5}});
}

double distanceTo(Point point, Point from, Point to) {
    const Point along = to - from;
    const double length = along.x * along.x + along.y * along.y;
    const double share =
        length == 0
            ? 0
            : std::clamp(((point - from).x * along.x + (point - from).y * along.y) / length, 0.0, 1.0);
    return (point - (from + along * share)).length();
}

Label& labelSide(Figure& figure, Point from, Point to, Markup text, Point inside) {
    Label& label = figure.label(midpoint(from, to), std::move(text), outwards(from, to, inside));
    label.gap = 7;
    label.measures = (to - from).length();
    return label;
}

Label& labelLength(Figure& figure, Point from, Point to, Markup text, Point inside, double offset) {
    const Point away = outwards(from, to, inside);
    figure.paths.push_back({{Spot(from, away * offset), Spot(to, away * offset)},
                            {.line = Ink::Muted, .width = 1.1, .arrowAtStart = true, .arrowAtEnd = true}});
    Label& label = figure.label(midpoint(from, to), std::move(text), away);
    label.gap = offset + 6;
    label.measures = (to - from).length();
    return label;
}

void labelAcross(Figure& figure, Point from, Point to, Point arrowFrom, Point arrowTo, Markup text) {
    constexpr Style guide{.line = Ink::Grid, .width = 1};
    for (const auto& [start, end] : {std::pair(from, arrowFrom), std::pair(to, arrowTo)})
        figure.paths.push_back({{Spot(start, (end - start).unit() * 4), Spot(end)}, guide});
    labelLength(figure, arrowFrom, arrowTo, std::move(text), midpoint(from, to), 0);
}

void labelHeight(Figure& figure, Point top, Point bottom, double x, Markup text) {
    labelAcross(figure, top, bottom, {x, top.y}, {x, bottom.y}, std::move(text));
}

void labelCorners(Figure& figure, const std::vector<Point>& corners, const std::vector<Markup>& names) {
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point corner = corners[index];
        const Point before = corners[(index + corners.size() - 1) % corners.size()];
        const Point after = corners[(index + 1) % corners.size()];
        figure.label(corner, names.at(index), (corner - before).unit() + (corner - after).unit()).gap = 5;
    }
}

Point centroid(const std::vector<Point>& points) {
    Point total;
    for (const Point point : points) total = total + point;
    return total / static_cast<double>(points.size());
}

Point rotated(Point point, double degrees, Point centre) {
    const Point turn = polar(1, degrees);
    const Point arm = point - centre;
    return centre + arm * turn.x + arm.perpendicular() * turn.y;
}

Point intersection(Point a, Point b, Point c, Point d) {
    return a + (b - a) * (crossProduct(c - a, d - c) / crossProduct(b - a, d - c));
}

}  // namespace tickmark
