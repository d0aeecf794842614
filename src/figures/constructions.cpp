#include "figures/constructions.h"

#include <algorithm>

#include "figures/geometry.h"

namespace tickmark {
namespace {

// Constructions are drawn in pixels.
constexpr Point paperSize{296, 196};
constexpr double secondsPerStep = 2;
// Of each step, the share spent on getting into position.
constexpr double reaching = 0.45;

Figure paper(std::string description) {
    Figure figure(std::move(description));
    figure.pixelsPerUnit(1).include({0, 0}).include(paperSize);
    return figure;
}

// Where two circles cross, to the right of the way from the first centre to the second.
Point crossing(Point first, double firstRadius, Point second, double secondRadius) {
    const double apart = (second - first).length();
    const double along =
        (firstRadius * firstRadius - secondRadius * secondRadius + apart * apart) / (2 * apart);
    const Point way = (second - first).unit();
    return first + way * along - way.perpendicular() * std::sqrt(firstRadius * firstRadius - along * along);
}

double eased(double from, double to, double progress) {
    const double share = std::clamp(progress, 0.0, 1.0);
    return from + (to - from) * share * share * (3 - 2 * share);
}

void drawCompasses(Figure& figure, Point needle, double width, double direction) {
    const Point pencil = needle + polar(width, direction);
    // Seen from above, the hinge leans towards the top of the page.
    const Point hinge = midpoint(needle, pencil) + polar(38, direction + 90) * std::cos(radians(direction)) +
                        Point(10, 0) * std::abs(std::sin(radians(direction)));
    figure.polyline({needle, hinge, pencil}, {.line = Ink::Muted, .width = 3.2});
    figure.line(pencil + (hinge - pencil).unit() * 14, pencil, {.line = Ink::Accent, .width = 4.5});
    figure.dot(hinge, 4.5, style::solid(Ink::Muted)).dot(needle, 2.5);
}

Figure locus(std::string description) {
    Figure figure(std::move(description));
    figure.pixelsPerUnit(9).include({-7, -6}).include({7, 6});
    return figure;
}

void namePoint(Figure& figure, Point at, const char* name, Point direction = towards::bottom) {
    figure.dot(at).label(at, name, direction);
}

Figure roundPoint(std::string description, const char* name, int radius, Style outline) {
    Figure figure = locus(std::move(description));
    figure.circle({}, radius, outline).line({}, {radius, 0}, style::dashed);
    namePoint(figure, {}, name, towards::left);
    // A small circle has no room inside for its measurement.
    if (radius < 5) {
        figure.label({radius, 0}, fmt::format("{} cm", radius), towards::right);
    } else {
        figure.label({radius / 2.2, 0}, fmt::format("{} cm", radius), towards::top).gap = 4;
    }
    return figure;
}

}  // namespace

Construction::Construction(Figure given, std::vector<Arc> arcs, Point lineStart, Point lineEnd)
    : given_(std::move(given)), arcs_(std::move(arcs)), lineStart_(lineStart), lineEnd_(lineEnd) {}

Construction Construction::angleBisector(Workmanship workmanship) {
    constexpr double angle = 54;
    constexpr double firstRadius = 88;
    const Point vertex{28, 22};
    Figure given = paper("An angle, to be bisected with compasses");
    given.polyline({vertex + polar(250, 0), vertex, vertex + polar(200, angle)}, {.width = 2});

    const bool flawed = workmanship == Workmanship::Flawed;
    const Point onLowerArm = vertex + polar(firstRadius, 0);
    const Point onUpperArm = vertex + polar(firstRadius, angle);
    const double lowerRadius = flawed ? 82 : 100;
    const double upperRadius = flawed ? 116 : 100;
    const Point meeting = crossing(onLowerArm, lowerRadius, onUpperArm, upperRadius);
    const auto across = [meeting](Point centre, double radius) {
        const double direction = (meeting - centre).angle();
        return Arc{centre, radius, direction - 20, direction + 20};
    };
    return {given,
            {{vertex, firstRadius, -8, angle + 8},
             across(onLowerArm, lowerRadius),
             across(onUpperArm, upperRadius)},
            vertex,
            vertex + (meeting - vertex).unit() * 250};
}

Construction Construction::perpendicularBisector(Workmanship workmanship) {
    const Point a{78, 98};
    const Point b{218, 98};
    Figure given = paper("A line AB, to be bisected with compasses");
    given.line(a, b, {.width = 2});
    namePoint(given, a, "$A$", towards::left);
    namePoint(given, b, "$B$", towards::right);

    const bool flawed = workmanship == Workmanship::Flawed;
    const double radiusAtA = flawed ? 116 : 94;
    const double radiusAtB = flawed ? 74 : 94;
    const Point below = crossing(a, radiusAtA, b, radiusAtB);
    const double sweepAtA = 12 - (below - a).angle();
    const double sweepAtB = 192 + (below - b).angle();
    return {given,
            {{a, radiusAtA, -sweepAtA, sweepAtA}, {b, radiusAtB, 180 - sweepAtB, 180 + sweepAtB}},
            {below.x, paperSize.y - 4},
            {below.x, 4}};
}

double Construction::seconds() const {
    return secondsPerStep * static_cast<double>(arcs_.size() + 1);
}

Figure Construction::at(double progress) const {
    Figure figure = given_;
    const double steps = progress * static_cast<double>(arcs_.size() + 1);
    for (std::size_t index = 0; index < arcs_.size(); ++index) {
        const double done = steps - static_cast<double>(index);
        if (done <= 0) return figure;
        const Arc& next = arcs_[index];
        const double reached = eased(next.from, next.to, (done - reaching) / (1 - reaching));
        if (done > reaching)
            figure.polyline(arc(next.centre, next.radius, next.from, reached),
                            {.line = Ink::Accent, .width = 1.4});
        if (done > 1) continue;

        // The compasses come from where the last arc left them, changing their width on the way.
        const Arc last = index == 0 ? Arc{next.centre, 20, next.from, next.from} : arcs_[index - 1];
        const double moved = done / reaching;
        drawCompasses(
            figure, {eased(last.centre.x, next.centre.x, moved), eased(last.centre.y, next.centre.y, moved)},
            eased(last.radius, next.radius, moved),
            done < reaching ? eased(last.to, next.from, moved) : reached);
    }
    const double ruled = eased(0, 1, steps - static_cast<double>(arcs_.size()));
    if (ruled > 0)
        figure.line(lineStart_, lineStart_ + (lineEnd_ - lineStart_) * ruled,
                    {.line = Ink::Red, .width = 2.2});
    return figure;
}

Figure locusRoundSegment() {
    Figure figure = locus("A track with rounded ends round the line AB");
    std::vector<Point> track = arc({3.4, 0}, 3.5, -90, 90);
    for (const Point point : arc({-3.4, 0}, 3.5, 90, 270)) track.push_back(point);
    figure.polygon(track, style::curve).line({-3.4, 0}, {3.4, 0});
    namePoint(figure, {-3.4, 0}, "$A$");
    namePoint(figure, {3.4, 0}, "$B$");
    return figure;
}

Figure locusRoundPoint() {
    return roundPoint("An unshaded circle of radius 4 cm, with centre A", "$A$", 4, style::curve);
}

Figure locusBetweenPoints() {
    Figure figure = locus("A straight line that cuts AB in half at right angles");
    const Point a{-5.5, 0};
    const Point b{5.5, 0};
    figure.line(a, b, style::dashed).line({0, -6}, {0, 6}, style::curve);
    markRightAngle(figure, b, {}, {0, 1});
    markEqual(figure, a, {});
    markEqual(figure, {}, b);
    namePoint(figure, a, "$A$");
    namePoint(figure, b, "$B$");
    return figure;
}

Figure regionNearPoint() {
    return roundPoint("A shaded disc of radius 6 cm, with centre C", "$C$", 6,
                      {.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.2, .width = 2.2});
}

}  // namespace tickmark
