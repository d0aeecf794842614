#include "figures/measured_shapes.h"

#include <algorithm>
#include <cmath>

#include "figures/geometry.h"
#include "figures/one_scale.h"

namespace tickmark {
namespace {

constexpr Style thin{.width = 1.3};
constexpr double heightLabelAt = 0.36;  // of the way up a height
constexpr double rightAngleRoom = 13;   // pixels each way for a right angle's mark, and a little to spare

Figure described(const std::string& description) {
    return Figure(spokenText(description));
}

// The bottom and the top of a quadrilateral, with the arrows clear of any label at the middle unless told.
void markParallelSides(Figure& figure, const std::vector<Point>& corners, double clearOfMiddle = 0.55) {
    for (const auto& [from, to] : {std::pair(corners[0], corners[1]), std::pair(corners[3], corners[2])})
        markParallel(figure, from + (to - from) * clearOfMiddle, to);
}

// How far along the base the top of a sloping side stands, for a side at least as long as the height.
double reachOf(double slope, double height) {
    return std::sqrt(std::max(0.0, slope * slope - height * height));
}

// Where a level line at a height crosses the sides of a convex shape: the least x and the greatest.
std::pair<double, double> spanAt(const std::vector<Point>& corners, double y) {
    double least = INFINITY, most = -INFINITY;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point from = corners[index], to = corners[(index + 1) % corners.size()];
        if ((from.y - y) * (to.y - y) > 0 || from.y == to.y) continue;
        const double x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        least = std::min(least, x);
        most = std::max(most, x);
    }
    return {least, most};
}

// The room, in pixels, on each side of a height at x, over the rows that its label takes.
std::pair<double, double> roomBeside(const std::vector<Point>& corners, double x, double height,
                                     double pixels, double labelAt = heightLabelAt) {
    // A label clear of the base and its right angle, and under the top.
    const double centre = height * labelAt * pixels;
    if (centre < 12 || height * pixels - centre < 11) return {0, 0};
    double left = INFINITY, right = INFINITY;
    for (const double rise : {-9.0, 9.0}) {
        const auto [least, most] = spanAt(corners, height * labelAt + rise / pixels);
        left = std::min(left, (x - least) * pixels);
        right = std::min(right, (most - x) * pixels);
    }
    return {left, right};
}

// A shape drawn to scale on its first two corners, with its sloping side from its first corner to its last.
// The height is dropped from a corner of the top, inside the shape where its label has room there; else
// from the top's far end, outside the shape, with the base carried on to meet it. At a scale shared with
// others that leaves the label no room, it is drawn at its own.
Figure onItsBase(const std::string& name, const std::vector<Point>& corners, double base, double height,
                 double slope, double pixelsPerCm) {
    Figure figure = described(fmt::format("{} with base {}, perpendicular height {} and a sloping side of {}",
                                          name, plainText(centimetres(base)), plainText(centimetres(height)),
                                          plainText(centimetres(slope))));
    figure.polygon(corners, style::shaded);
    const double pixels = scaleWithin(figure, {185, 165}, pixelsPerCm);
    const Point top = corners.back(), farEnd = corners[2];  // the same for a triangle
    const Markup heightText = centimetres(height);
    // Roughly, in pixels: the label with the space that the page sets before its unit, its gap from the
    // height, and a little room off the side beyond it.
    const double labelWidth = 8 * static_cast<double>(plainText(heightText).size()) + 4 + 12;

    // How far, in pixels, the foot of a height from a corner stands from the nearest corner of the base.
    const auto offTheBasesCorners = [&](Point corner) {
        double least = INFINITY;
        for (const Point end : corners) {
            if (end.y == 0) least = std::min(least, std::abs(end.x - corner.x) * pixels);
        }
        return least;
    };
    // A height dropped just beside a corner of the base, within the base or beyond it, seems to meet that
    // corner, and runs so close along a side up from it that the two merge; one that stands on the side is
    // the side.
    const auto besideACorner = [&](Point corner) {
        const double apart = offTheBasesCorners(corner);
        return apart > 1e-9 && apart < rightAngleRoom;
    };
    Point from = top;
    double labelWay = 1;  // to the right of the height, or -1 to the left
    bool outside = false, roomy = false;
    for (const Point corner : {top, farEnd}) {
        if (corner.x > base + 1e-9) {
            from = farEnd, labelWay = 1, outside = roomy = true;  // the far end's height misses the shape
            break;
        }
        // A height from the far end just inside the base would run almost along the sloping side there.
        if (corner == top ? besideACorner(corner) : offTheBasesCorners(corner) < rightAngleRoom) continue;
        const auto [left, right] = roomBeside(corners, corner.x, height, pixels);
        if (corner == top) labelWay = left > right ? -1 : 1;  // the roomier side, if neither has room enough
        if (std::max(left, right) >= labelWidth) {
            from = corner, labelWay = left > right ? -1 : 1, roomy = true;
            break;
        }
    }
    // At a scale shared with others, a height with no room for its label beside it is measured by an arrow
    // beside the shape instead; and so is one that would merge with a side, at any scale, with no line of
    // its own.
    const bool merged = besideACorner(from);
    bool besideTheShape = merged || (!roomy && pixelsPerCm > 0);
    const Point foot(from.x, 0);
    // The height splits the base in two, so an arrow shows that the length is the whole of it.
    labelLength(figure, corners[0], corners[1], centimetres(base), top, 10);
    labelSide(figure, corners[0], top, centimetres(slope), corners[1]);
    // The right angle is marked across the height from its label, which is towards the base for a foot beyond
    // it; but on the label's side where the shape, near a corner, has no room for it across.
    const double markSide = -labelWay;
    const auto [least, most] = spanAt(corners, rightAngleRoom / pixels);
    const double reach = rightAngleRoom / pixels;
    // Beyond the base, the mark towards it must stay clear of the shape.
    const bool roomAcross =
        outside ? foot.x - reach >= most : (markSide > 0 ? foot.x + reach <= most : foot.x - reach >= least);
    // On the label's side, the right angle needs the label above it: lifted clear of it where the shape has
    // room for the label there.
    double labelAt = heightLabelAt;
    if (!roomAcross) {
        const double lifted = std::max(heightLabelAt, (rightAngleRoom + 9) / (height * pixels));
        const auto [left, right] = roomBeside(corners, from.x, height, pixels, lifted);
        if ((labelWay < 0 ? left : right) >= labelWidth)
            labelAt = lifted;
        else if (height * heightLabelAt * pixels < 15 && pixelsPerCm > 0)
            besideTheShape = true;
    }
    // The base runs on to the foot beyond it, and on under a right angle marked on the far side of the foot,
    // so that the angle is seen to stand on the base's line.
    if (!merged) {
        if (outside)
            figure.line(corners[1], foot + Point(roomAcross ? 0 : rightAngleRoom / pixels, 0), style::dashed);
        const Markup insideText = besideTheShape ? Markup() : heightText;
        if (roomAcross)
            markHeight(figure, from, foot, foot + Point(markSide, 0), insideText, true);
        else
            markHeight(figure, from, foot, foot - Point(markSide, 0), insideText, false, 10, labelAt);
    }
    if (besideTheShape) {
        // Right of the shape, level with its rightmost corner at the top, and with its base's end or the
        // mark beyond it; nothing stands to the right of either.
        const Point topRight = *std::ranges::max_element(
            corners, {}, [](Point corner) { return corner.y > 0 ? corner.x : -INFINITY; });
        const Point bottomRight(std::max(base, outside && !merged ? foot.x + reach : foot.x), 0);
        const double arrowX = std::max(topRight.x, bottomRight.x) + 12 / pixels;
        labelHeight(figure, topRight, bottomRight, arrowX, heightText);
        // The label stands wholly beyond the shape, so the row that shares its scale keeps room for it.
        figure.include({arrowX + labelWidth / pixels, height / 2});
    }
    if (corners.size() == 4) markParallelSides(figure, corners);
    // Room for a label on top, so that shapes with and without one stand level.
    figure.mark(top, {{0, 22}});
    return figure;
}

}  // namespace

Markup inCm(const Markup& length) {
    return length.source + (length.source.ends_with('$') ? " cm" : "cm");
}

Markup centimetres(double length) {
    return inCm(fmt::format("{}", length));
}

Markup inDegrees(const Markup& angle) {
    return angle.source + "°";
}

void markHeight(Figure& figure, Point top, Point foot, Point onTheBase, Markup text, bool labelAcross,
                double rightAngleSide, std::optional<double> labelAt) {
    // In its own colour, so that it is taken for neither a hidden edge nor a join.
    figure.line(top, foot, {.line = Ink::Blue, .width = 1.5, .dashed = true});
    markRightAngle(figure, top, foot, onTheBase, rightAngleSide);
    const Point side = labelAcross ? foot - onTheBase : onTheBase - foot;
    Label& label =
        figure.label(foot + (top - foot) * labelAt.value_or(heightLabelAt), std::move(text), side, Ink::Blue);
    label.gap = 4;
    label.leeway = {0, 24};  // up or down the height, to get clear of a side
    label.measures = (top - foot).length();
}

void markRadius(Figure& figure, Point centre, Point end, Markup text, Point side) {
    Label& label =
        figure.line(centre, end, thin).dot(centre, 2.5).label(midpoint(centre, end), std::move(text), side);
    label.gap = 4;
    label.measures = (end - centre).length();
}

void markDiameter(Figure& figure, Point from, Point to, Markup text) {
    figure.line(from, to, {.width = 1.2, .arrowAtStart = true, .arrowAtEnd = true});
    figure.dot(midpoint(from, to), 2.5);
    if (!text.empty())
        figure.label(midpoint(from, to), std::move(text), towards::top).measures = (to - from).length();
}

Figure measuredTriangle(double base, double height, double slope, double pixelsPerCm) {
    return onItsBase("A triangle", {{0, 0}, {base, 0}, {reachOf(slope, height), height}}, base, height, slope,
                     pixelsPerCm);
}

Figure measuredTrapezium(double top, double base, double height, double slope, double pixelsPerCm) {
    const double reach = reachOf(slope, height);
    const std::vector<Point> corners{{0, 0}, {base, 0}, {reach + top, height}, {reach, height}};
    Figure figure = onItsBase(fmt::format("A trapezium whose top is {},", plainText(centimetres(top))),
                              corners, base, height, slope, pixelsPerCm);
    labelSide(figure, corners[2], corners[3], centimetres(top), corners[0]);
    return figure;
}

Figure measuredParallelogram(double base, double height, double slope, double pixelsPerCm) {
    const double reach = reachOf(slope, height);
    return onItsBase("A parallelogram", {{0, 0}, {base, 0}, {base + reach, height}, {reach, height}}, base,
                     height, slope, pixelsPerCm);
}

Figure measuredCircle(double diameter, double pixelsPerCm) {
    Figure figure = described(fmt::format("A circle with diameter {}", centimetres(diameter)));
    const double radius = diameter / 2;
    figure.circle({}, radius, style::shaded);
    // A small circle has no room inside for the label over its diameter, which stands over the circle.
    const bool roomInside = diameter * scaleWithin(figure, {140, 140}, pixelsPerCm) >= 60;
    markDiameter(figure, {-radius, 0}, {radius, 0}, roomInside ? centimetres(diameter) : Markup());
    if (!roomInside) {
        Label& label = figure.label({0, radius}, centimetres(diameter), towards::top);
        label.gap = 4;
        label.measures = diameter;
    }
    return figure;
}

Figure semicircleRectangleTrapezium(const CompoundLengths& lengths) {
    const Markup reach = inCm(lengths.reach.text());
    Figure figure = described(fmt::format(
        "A rectangle {0} by {1}, with a semicircle on one {0} side. On the opposite side is a trapezium of "
        "perpendicular height {2}, which narrows to a parallel side of {3}",
        inCm(lengths.diameter), inCm(lengths.middle), reach, inCm(lengths.shortSide)));
    const double radius = lengths.diameter.toDouble() / 2, middle = lengths.middle.toDouble();
    const double end = middle + lengths.reach.toDouble(), halfEnd = lengths.shortSide.toDouble() / 2;
    const Point top(middle, radius), bottom(middle, -radius), endTop(end, halfEnd), endBottom(end, -halfEnd);
    std::vector<Point> outline = arc({}, radius, 90, 270);
    outline.insert(outline.end(), {bottom, endBottom, endTop, top});
    figure.fit(345, 184).polygon(outline, style::shaded);

    figure.line({0, -radius}, {0, radius}, style::dashed).line(bottom, top, style::dashed);
    markRightAngle(figure, {}, {0, -radius}, bottom);
    markRightAngle(figure, bottom, top, {0, radius});
    figure.label({}, inCm(lengths.diameter), towards::left).measures = 2 * radius;
    labelSide(figure, {0, radius}, top, inCm(lengths.middle), {});
    markHeight(figure, {end, 0}, {middle, 0}, top, reach);
    labelSide(figure, endBottom, endTop, inCm(lengths.shortSide), {});
    return figure;
}

Figure triangleParallelogramSemicircle(const CompoundLengths& lengths) {
    const Markup reach = inCm(lengths.reach.text());
    Figure figure = described(fmt::format(
        "A right-angled triangle with shorter sides {0} and {1}, joined along its hypotenuse to a "
        "parallelogram with base {2} and perpendicular height {0}. On the far side of that is a semicircle "
        "of diameter {3}",
        inCm(lengths.shortSide), reach, inCm(lengths.middle), inCm(lengths.diameter)));
    const double shortSide = lengths.shortSide.toDouble();
    const Point corner(0, shortSide), join(lengths.reach.toDouble(), shortSide);
    const Point baseEnd(lengths.middle.toDouble(), 0), topEnd = join + baseEnd;
    const Point centre = midpoint(baseEnd, topEnd);
    std::vector<Point> outline = arc(centre, join.length() / 2, join.angle() - 180, join.angle());
    outline.insert(outline.end(), {corner, {}});
    figure.fit(345, 170).polygon(outline, style::shaded);

    figure.line({}, join, style::dashed).line(baseEnd, topEnd, style::dashed);
    markRightAngle(figure, {}, corner, join);
    // The dashed edges close in on each end of its top, whose middle has no label.
    markParallelSides(figure, {{}, baseEnd, topEnd, join}, 0);
    labelSide(figure, {}, corner, inCm(lengths.shortSide), centre);
    labelLength(figure, corner, join, reach, centre);
    labelSide(figure, {}, baseEnd, inCm(lengths.middle), corner);
    labelSide(figure, baseEnd, topEnd, inCm(lengths.diameter), corner);
    return figure;
}

Figure measuredSector(Markup radius, int angle) {
    Figure figure = described(fmt::format("A sector with radius {} and angle {}°", radius, angle));
    std::vector<Point> outline = arc({}, 1, 0, angle);
    outline.emplace_back();
    figure.fit(206, 206).polyline(arc({}, 1, angle, 360), style::dashed).polygon(outline, style::shaded);
    if (angle == 90) {
        markRightAngle(figure, {1, 0}, {}, {0, 1});
    } else {
        markTurn(figure, {}, 0, angle, inDegrees(angle));
    }
    markRadius(figure, {}, {1, 0}, std::move(radius), towards::bottom);
    return figure;
}

Figure measuredSegment(Markup radius, int angle) {
    Figure figure = described(fmt::format(
        "A circle of radius {}. Two radii make an angle of {}°, and the segment beyond their chord is shaded",
        radius, angle));
    // The chord is level, above the centre, and the radii open to the angle given.
    const double rightArm = 90 - angle / 2.0, leftArm = 90 + angle / 2.0;
    const Point right = polar(1, rightArm), left = polar(1, leftArm);
    figure.fit(204, 204).polygon(arc({}, 1, rightArm, leftArm), {.fill = Ink::Accent, .fillOpacity = 0.5});
    figure.circle({}, 1).polyline({left, {}, right}).dot({}, 2.5);
    markAngle(figure, left, {}, right, inDegrees(angle), Ink::Muted);
    labelSide(figure, {}, right, std::move(radius), left);
    return figure;
}

Figure diameterOnAxes(Point x, Point y) {
    Figure figure("A circle with diameter XY, on x and y axes without a scale");
    const Point centre = midpoint(x, y);
    const double radius = (y - centre).length();
    const Point low = centre - Point(radius, radius) * 1.08, high = centre + Point(radius, radius) * 1.2;
    constexpr Style axis{.line = Ink::Muted, .width = 1.1, .arrowAtEnd = true};
    figure.fit(190, 190).circle(centre, radius, {.fill = Ink::Accent, .fillOpacity = 0.07});
    figure.line({low.x, 0}, {high.x, 0}, axis).label({high.x, 0}, "$x$", towards::bottom, Ink::Muted);
    figure.line({0, low.y}, {0, high.y}, axis).label({0, high.y}, "$y$", towards::left, Ink::Muted);
    figure.line(x, y, style::curve).dot(x).dot(y);
    figure.label(x, "$X$", x - y);
    figure.label(y, "$Y$", y - x);
    return figure;
}

Figure bearingDiagram(int bearing) {
    Figure figure(
        fmt::format("B is on a bearing of {} degrees from A. Each has a north line, marked N", bearing));
    const Point a, b = polar(1, 90 - bearing), north(0, 0.62);
    figure.pixelsPerUnit(180).line(a, b, style::curve);
    for (const Point place : {a, b}) {
        figure.line(place, place + north, style::arrow).dot(place, 3.5);
        figure.label(place + north, "N", towards::top);
    }
    markTurn(figure, a, 90 - bearing, 90, inDegrees(bearing));
    figure.label(a, "A", towards::left).gap = 9;
    figure.label(b, "B", towards::right).gap = 9;
    return figure;
}

}  // namespace tickmark
