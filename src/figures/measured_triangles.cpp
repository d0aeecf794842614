/*
 * Draws a triangle whose corners, sides and angles bear the caller's labels, and builds a spoken
 * description to match. Each public function only chooses where three corners go, in the order
 * top, left, right, and hands them to one shared helper that draws, labels and describes them. The
 * result is then fitted to a size in its own right. The labels are never measured against the
 * drawing, so the shape may differ from what they say.
 */
#include "figures/measured_triangles.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "figures/geometry.h"
#include "maths/trigonometry.h"

namespace tickmark {
namespace {

// "A triangle A′B′C′", or "A triangle" if its corners have no letters.
std::string triangleCalled(const TriangleLabels& labels) {
    return fmt::format("A triangle {}", fmt::join(labels.corners, ""));
}

Figure labelledTriangle(std::string description, const std::vector<Point>& corners,
                        const TriangleLabels& labels) {
    // In the order of the corners, which callers must keep: top, left, right.
    constexpr std::array places{"the top corner", "the left corner", "the right corner"};
    Figure figure("");
    figure.polygon(corners, {.fill = Ink::Accent, .fillOpacity = 0.1});
    std::vector<Markup> names;
    for (int index = 0; index < 3; ++index) {
        // The side at an index is the one opposite that corner, so it joins the other two: for the
        // top, index 0, the base from left to right.
        const Point corner = corners[index], next = corners[(index + 1) % 3], last = corners[(index + 2) % 3];
        const std::string& letter = labels.corners[index];
        const std::string place = letter.empty() ? places[index] : letter;
        names.emplace_back(letter.empty() ? "" : "$" + letter + "$");
        if (const Markup& side = labels.sides[index]; !side.empty()) {
            labelSide(figure, next, last, side, corner);
            description += fmt::format(". The side opposite {} is {}", place, side);
        }
        if (const Markup& angle = labels.angles[index]; !angle.empty()) {
            markAngle(figure, next, corner, last, angle);
            const Markup said = angle.source == "?" ? "marked with a question mark" : angle;
            description += fmt::format(". The angle at {} is {}", place, said);
        }
    }
    labelCorners(figure, corners, names);
    figure.description = spokenText(description);
    return figure;
}

}  // namespace

Figure rightAngledTriangle(const TriangleLabels& labels, double baseAngle) {
    // Held to 34 to 56 degrees, so that the other acute angle, 90 less this one, is also at least
    // 34: a base angle of 20 is drawn as 34.
    const Point size = polar(1, std::clamp(baseAngle, 34.0, 56.0));
    const std::vector<Point> corners{{0, size.y}, {}, {size.x, 0}};
    const std::string& name = labels.corners[1];
    Figure figure = labelledTriangle(
        triangleCalled(labels) + " with a right angle at " + (name.empty() ? "the left corner" : name),
        corners, labels);
    markRightAngle(figure, corners[0], corners[1], corners[2]);
    return figure.fit(190, 165);
}

Figure scaleneTriangle(const TriangleLabels& labels) {
    return labelledTriangle(triangleCalled(labels), {{3.9, 7.6}, {0, 0}, {10, 0}}, labels).fit(240, 180);
}

Figure triangleWithAngles(const TriangleLabels& labels, double leftAngle, double rightAngle) {
    constexpr double sharpest = 30;  // a narrower angle leaves no room for the labels beside it
    const double sharpestGiven = std::min({leftAngle, rightAngle, 180 - leftAngle - rightAngle});
    // Too sharp, its angles are drawn nearer to one another, in their order, so that a longer side is still
    // drawn longer, and equal ones equal.
    const bool accurate = sharpestGiven >= sharpest;
    // Shrinks each angle's excess over the sharpest so that the three still total 180: 20, 60 and
    // 100 give a factor of 90 / 120 = 0.75, and are drawn as 30, 60 and 90.
    const double closer = accurate ? 1 : (180 - 3 * sharpest) / (180 - 3 * sharpestGiven);
    const auto drawn = [&](double angle) {
        return accurate ? angle : sharpest + (angle - sharpestGiven) * closer;
    };
    const double left = drawn(leftAngle), right = drawn(rightAngle);
    // By the sine rule, on a base of 1.
    const Point top = polar(sine(right) / sine(left + right), left);
    Figure figure = labelledTriangle(triangleCalled(labels), {top, {0, 0}, {1, 0}}, labels).fit(215, 170);
    return accurate ? figure : figure.notDrawnAccurately();
}

}  // namespace tickmark
