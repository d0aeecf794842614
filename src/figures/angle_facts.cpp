/*
 * Draws the figures for angles on parallel lines and in circles. A circle figure clamps or fixes
 * its angle to a size that leaves room, places its corners on a unit circle from that drawn size,
 * and still prints the size asked for. Placement rests on the angle at the circumference being
 * half the arc it stands on. ParallelLines instead turns a corner's number into a crossing and a
 * pair of arm directions.
 */
#include "figures/angle_facts.h"

#include <algorithm>
#include <array>

#include "figures/geometry.h"
#include "figures/measured_shapes.h"

namespace tickmark {
namespace {

constexpr Point centre{0, 0};
constexpr Ink givenInk = Ink::Blue;
constexpr const char* unknown = "$x$";

Point onCircle(double degrees) {
    return polar(1, degrees);
}

Figure unitCircle(std::string description) {
    Figure figure(std::move(description));
    figure.pixelsPerUnit(96).circle(centre, 1, {.line = Ink::Muted, .width = 1.4});
    return figure;
}

void markCentre(Figure& figure) {
    figure.dot(centre).label(centre, "$O$", towards::bottom).gap = 9;
    figure.describe("The centre is marked O");
}

// The circle runs through this angle, so its label leans towards the chord, and slides along its way out
// from the corner to where neither the chord nor the circle runs through it.
void markTangentAngle(Figure& figure, Point onTangent, Point contact, Point chordEnd, Markup text, Ink ink) {
    // The text is left empty here because the label is placed below. The weight of 1.7 tilts it
    // towards the chord: with 59 degrees between the arms it lies about 38 degrees from the
    // tangent instead of 29.5.
    markAngle(figure, onTangent, contact, chordEnd, {}, ink);
    const Point direction = (chordEnd - contact).unit() * 1.7 + (onTangent - contact).unit();
    Label& label = figure.label(contact, std::move(text), direction);
    label.gap = 27;
    label.leeway = direction.unit() * 18;
}

}  // namespace

ParallelLines::ParallelLines(std::string description, double slope)
    : figure(std::move(description)), slope_(slope) {
    for (const double height : {0.5, -0.5}) {
        // Under a slope of 90 the upper crossing lies right of the middle and the lower one left,
        // so the arrows go to the opposite ends. At slope 60 the crossings are at x = 0.29 and
        // -0.29, and the arrows round -0.9 and 0.9.
        const double roomierEnd = (slope < 90) == (height > 0) ? -1 : 1;
        figure.line({-1.5, height}, {1.5, height});
        markParallel(figure, {roomierEnd * 0.9 - 0.1, height}, {roomierEnd * 0.9 + 0.1, height});
    }
    // It has to rise past 0.5 to reach both lines, which takes a slope between about 25 and 155
    // degrees.
    figure.line(polar(-1.2, slope), polar(1.2, slope));
}

void ParallelLines::mark(int angle, Markup text, Ink ink) {
    const auto [from, to] = arms(angle);
    markTurn(figure, crossing(angle), from, to, std::move(text), ink);
}

void ParallelLines::letter(int angle, Markup text) {
    const auto [from, to] = arms(angle);
    constexpr double radius = 34;
    // One disc serves all four corners of a crossing, so it comes with corner 0 or 4; a crossing
    // lettered without that corner gets none.
    if (angle % 4 == 0)
        figure.mark(crossing(angle), arc({}, radius, 0, 360), {.line = Ink::None, .fill = Ink::Accent}, true);
    const double distance = to - from < 90 ? 21 : 16;
    const Point middle = polar(1, (from + to) / 2);
    Label& label = figure.label(crossing(angle), std::move(text), middle);
    label.gap = distance - 10;
    // Clear of both arms, and further out along the middle where a letter's slant still comes near one.
    label.wedge = to - from;
    label.leeway = middle * 6;
}

Point ParallelLines::crossing(int angle) const {
    const double height = angle < 4 ? 0.5 : -0.5;
    return {height / std::tan(radians(slope_)), height};
}

std::pair<double, double> ParallelLines::arms(int angle) const {
    // The directions keep falling instead of wrapping at 360, so that from stays below to and
    // their mean points into the corner. Slope 60 gives 60, 0, -120, -180, -300: corner 0 runs
    // from 0 to 60, corner 3 from -300 to -180.
    const std::array<double, 5> clockwise{slope_, 0, slope_ - 180, -180, slope_ - 360};
    return {clockwise[angle % 4 + 1], clockwise[angle % 4]};
}

Figure sameSegmentFigure(int given) {
    Figure figure = unitCircle(fmt::format(
        "Two angles at the circumference of a circle stand on one chord, on the same side of it. One is {} "
        "degrees and the other is x",
        given));
    // For 70 degrees 50 is drawn: the chord's ends lie at 220 and 320, and their arc of 100 gives
    // 50 at both upper corners. The lines from first to right and from second to left span 156
    // degrees of arc whatever is drawn, 24 short of a diameter.
    const int drawn = std::clamp(given, 34, 50);
    const Point left = onCircle(270 - drawn), right = onCircle(270 + drawn);
    // No line may look like a diameter.
    const Point first = onCircle(114 + drawn), second = onCircle(114 - drawn);
    markAngle(figure, left, first, right, inDegrees(given), givenInk);
    markAngle(figure, left, second, right, unknown);
    figure.polygon({left, first, right}).polyline({left, second, right});
    return figure;
}

Figure angleAtCentreFigure(int atCircumference) {
    Figure figure =
        unitCircle(fmt::format("An angle of {} degrees at the circumference of a circle. Two radii run to "
                               "the ends of its arc, and x "
                               "is the reflex angle between them",
                               atCircumference));
    // Given 60, the radii open 120 degrees below the centre, so x, on the side of top, is 240.
    const int drawn = std::clamp(atCircumference, 52, 66);
    const Point left = onCircle(270 - drawn), right = onCircle(270 + drawn), top = onCircle(90);
    markAngle(figure, left, top, right, inDegrees(atCircumference), givenInk);
    markReflexAngle(figure, left, centre, right, unknown);
    figure.polygon({left, centre, right, top});
    markCentre(figure);
    return figure;
}

Figure alternateSegmentFigure(int alternate, int other) {
    Figure figure = unitCircle(fmt::format(
        "A triangle in a circle, with a tangent at its bottom corner. The tangent makes {} degrees with the "
        "right-hand side and {} degrees with the left-hand side. x is the triangle's top left angle",
        alternate, other));
    const Point contact = onCircle(270);
    // Tangent and chord make half the arc between them, so 60 puts this corner at 390, which is 30
    // degrees. At the upper limit of 68 the two arcs take 272 of the 360 degrees, so left and
    // right cannot pass each other.
    const Point right = onCircle(270 + 2 * std::clamp(alternate, 56, 68));
    const Point left = onCircle(270 - 2 * std::clamp(other, 56, 68));
    const Point along(1.35, 0);
    markTangentAngle(figure, contact + along, contact, right, inDegrees(alternate), givenInk);
    markTangentAngle(figure, contact - along, contact, left, inDegrees(other), givenInk);
    markAngle(figure, contact, left, right, unknown);
    figure.polygon({contact, right, left}).line(contact - along, contact + along);
    return figure;
}

Figure twoTangentsFigure(int given) {
    Figure figure = unitCircle(fmt::format(
        "Two tangents from one point, and the chord between the points where they touch the circle. The "
        "chord "
        "makes {} degrees with one tangent and x with the other, inside the triangle that they form",
        given));
    constexpr double drawn = 59;
    const Point upper = onCircle(drawn), lower = onCircle(-drawn);
    // The tangent at angle d meets the x-axis at 1 / cos d, here about 1.94. As drawn is fixed,
    // given changes the words and the label but not the shape.
    const Point outside(1 / upper.x, 0);
    markTangentAngle(figure, outside, upper, lower, inDegrees(given), givenInk);
    markTangentAngle(figure, outside, lower, upper, unknown, Ink::Accent);
    const auto beyond = [outside](Point contact) { return contact + (contact - outside) * 0.24; };
    figure.line(upper, lower).polyline({beyond(upper), outside, beyond(lower)});
    return figure;
}

Figure semicircleFigure(int given) {
    Figure figure =
        unitCircle(fmt::format("A triangle in a circle, with one side through the centre. The angles at the "
                               "ends of that side are {} "
                               "degrees and x",
                               given));
    constexpr double tilt = 10;
    const Point left = onCircle(180 + tilt), right = onCircle(tilt);
    // With 40 given, top lies at 90 degrees, the arc of 80 from right to top makes 40 at left, and
    // x is 50. The limits add up to 90, so neither of the two angles is drawn under 28.
    const Point top = onCircle(tilt + 2 * std::clamp(given, 28, 62));
    markAngle(figure, right, left, top, inDegrees(given), givenInk);
    markAngle(figure, left, right, top, unknown);
    figure.polygon({left, right, top});
    markCentre(figure);
    return figure;
}

}  // namespace tickmark
