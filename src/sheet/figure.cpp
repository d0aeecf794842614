/*
 * Gathers a figure's lines and labels in the figure's own units, and works out the points of its
 * round shapes. Shapes end up as entries in paths: a rectangle or a circle goes through polygon(),
 * which closes the path that polyline() has just added. A spot's anchor is in units and its shift
 * in pixels, and only anchors count towards the extent, from which the scale follows. The three
 * sizing calls write the same two fields, so the last one made decides.
 */
#include "sheet/figure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tickmark {

Figure& Figure::describe(std::string_view sentence) {
    const auto ended = [](std::string_view text) { return text.empty() || text.ends_with('.'); };
    if (sentence.empty()) return *this;
    // Given "A circle" and then "Its radius is 5", the description reads "A circle. Its radius is
    // 5." An empty description counts as ended, so it gains no stray stop or space.
    if (!ended(description)) description += '.';
    if (!description.empty()) description += ' ';
    description += sentence;
    if (!ended(description)) description += '.';
    return *this;
}

Figure& Figure::fit(double width, double height) {
    sizing = Sizing::Fit;
    size = {width, height};
    return *this;
}

Figure& Figure::stretch(double width, double height) {
    sizing = Sizing::Stretch;
    size = {width, height};
    return *this;
}

Figure& Figure::pixelsPerUnit(double pixels) {
    sizing = Sizing::Fixed;
    size = {pixels, pixels};
    return *this;
}

double Figure::pixelsPerUnitSoFar() const {
    if (sizing == Sizing::Fixed) return std::min(size.x, size.y);
    const Point spans = extent();
    // With nothing to measure, extent() gives -1 and the scale is taken as 1.
    if (spans.x < 0) return 1;
    return std::min(size.x / std::max(spans.x, 1e-6), size.y / std::max(spans.y, 1e-6));
}

Point Figure::extent() const {
    // Starting inside out makes the first point set both corners. If no point comes, least stays
    // above most, which is the test for an empty figure below.
    Point least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};
    const auto take = [&](Point point) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    };
    for (const Path& path : paths) {
        for (const Spot& spot : path.spots) take(spot.at);
    }
    for (const Label& label : labels) take(label.at);
    if (least.x > most.x) return {-1, -1};
    return most - least;
}

Figure& Figure::include(Point point) {
    // A path of one point with neither line nor fill still counts in extent().
    return polyline({point}, {.line = Ink::None});
}

namespace {
constexpr std::string_view notAccurate = "Not drawn accurately";
}

Figure& Figure::notDrawnAccurately() {
    caption = Markup(notAccurate);
    return *this;
}

bool Figure::isDrawnAccurately() const {
    // The caption is the only record of this, so giving the figure another caption makes it count
    // as accurate again.
    return caption.source != notAccurate;
}

Figure& Figure::line(Point from, Point to, Style style) {
    paths.push_back({{Spot(from), Spot(to)}, style});
    return *this;
}

Figure& Figure::polyline(const std::vector<Point>& points, Style style) {
    paths.push_back({{points.begin(), points.end()}, style});
    return *this;
}

Figure& Figure::polygon(const std::vector<Point>& corners, Style style) {
    polyline(corners, style).paths.back().closed = true;
    return *this;
}

Figure& Figure::rectangle(Point corner, Point oppositeCorner, Style style) {
    return polygon({corner, {oppositeCorner.x, corner.y}, oppositeCorner, {corner.x, oppositeCorner.y}},
                   style);
}

Figure& Figure::circle(Point centre, double radius, Style style) {
    return polygon(arc(centre, radius, 0, 360), style);
}

namespace {

// The directions of a dot's corners, worked out once: a page of dots would otherwise spend most of its time
// on their sines and cosines.
const std::array<Point, 24>& dotCorners() {
    static const std::array<Point, 24> corners = [] {
        std::array<Point, 24> directions;
        // The 24 corners stand 15 degrees apart, at distance 1, so that dot() need only multiply
        // them by its radius.
        for (std::size_t side = 0; side < directions.size(); ++side)
            directions[side] = polar(1, 360.0 * static_cast<double>(side) / directions.size());
        return directions;
    }();
    return corners;
}

}  // namespace

Figure& Figure::dot(Point at, double radius, Style style) {
    Path& path = paths.emplace_back(Path{{}, style, true});
    path.spots.reserve(dotCorners().size());
    // The corners share one anchor and differ only in their pixel shifts, so the dot stays round
    // under any scale and adds just its centre to the extent.
    for (const Point direction : dotCorners()) path.spots.emplace_back(at, direction * radius);
    return *this;
}

Figure& Figure::mark(Point at, const std::vector<Point>& pixels, Style style, bool closed) {
    Path& path = paths.emplace_back(Path{{}, style, closed});
    path.spots.reserve(pixels.size());
    for (const Point shift : pixels) path.spots.emplace_back(at, shift);
    return *this;
}

Label& Figure::label(Point at, Markup text, Point direction, Ink ink) {
    return labels.emplace_back(Label{.text = std::move(text), .at = at, .direction = direction, .ink = ink});
}

std::vector<Point> arc(Point centre, double radius, double from, double to) {
    return ellipticalArc(centre, {radius, radius}, from, to);
}

namespace {

// An arc goes in steps of about 3 degrees.
int stepsAlong(double from, double to) {
    constexpr double degreesPerStep = 3;
    // A quarter turn takes 30 steps. The minimum of 2 gives even the slightest arc a point between
    // its ends.
    return std::max(2, static_cast<int>(std::ceil(std::abs(to - from) / degreesPerStep)));
}

// Each direction along an arc, from one end to the other.
void alongArc(double from, double to, const auto& take) {
    const int steps = stepsAlong(from, to);
    // Both ends are included, so there is one point more than there are steps. The difference
    // keeps its sign, so an arc from 90 to 0 runs backwards.
    for (int step = 0; step <= steps; ++step) take(polar(1, from + (to - from) * step / steps));
}

// A whole turn, as every circle takes, is worked out once.
const std::vector<Point>& wholeTurn() {
    static const std::vector<Point> directions = [] {
        std::vector<Point> turn;
        alongArc(0, 360, [&turn](Point direction) { turn.push_back(direction); });
        return turn;
    }();
    return directions;
}

}  // namespace

std::vector<Point> ellipticalArc(Point centre, Point radii, double from, double to) {
    std::vector<Point> points;
    const auto take = [&](Point direction) {
        // The direction is scaled after it is worked out, so with unequal radii the angle is not
        // the one seen from the centre: with radii 2 and 1, 45 degrees gives a point about 27
        // degrees up.
        points.push_back(centre + Point(direction.x * radii.x, direction.y * radii.y));
    };
    points.reserve(stepsAlong(from, to) + 1);
    // The exact comparison works because circle() passes these very numbers. Another whole turn,
    // such as 90 to 450, is worked out afresh.
    if (from == 0 && to == 360) {
        std::ranges::for_each(wholeTurn(), take);
    } else {
        alongArc(from, to, take);
    }
    return points;
}

}  // namespace tickmark
