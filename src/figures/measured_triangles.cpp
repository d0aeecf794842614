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
    constexpr std::array places{"the top corner", "the left corner", "the right corner"};
    Figure figure("");
    figure.polygon(corners, {.fill = Ink::Accent, .fillOpacity = 0.1});
    std::vector<Markup> names;
    for (int index = 0; index < 3; ++index) {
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
    if (std::min({leftAngle, rightAngle, 180 - leftAngle - rightAngle}) < sharpest)
        return scaleneTriangle(labels).notDrawnAccurately();
    // By the sine rule, on a base of 1.
    const Point top = polar(sine(rightAngle) / sine(leftAngle + rightAngle), leftAngle);
    return labelledTriangle(triangleCalled(labels), {top, {0, 0}, {1, 0}}, labels).fit(215, 170);
}

}  // namespace tickmark
