#include "figures/solids.h"

#include <algorithm>
#include <cmath>

namespace tickmark {
namespace {

// How flat a level circle looks.
constexpr double flattening = 0.28;

// The light falls from above and to the left.
constexpr double lit = 0.07;
constexpr double facing = 0.14;
constexpr double shadowed = 0.25;

constexpr Style tint(double opacity) {
    return {.line = Ink::None, .fill = Ink::Accent, .fillOpacity = opacity};
}

constexpr Style face(double opacity) {
    return {.fill = Ink::Accent, .fillOpacity = opacity};
}

Level level(Point frontLeft, double width, double depth, Point back = backwards) {
    const Point frontRight = frontLeft + Point(width, 0);
    return {frontLeft, frontRight, frontRight + back * depth, frontLeft + back * depth};
}

void hiddenEdges(Figure& figure, Point corner, const std::vector<Point>& neighbours) {
    for (const Point neighbour : neighbours) figure.line(corner, neighbour, style::dashed);
}

std::vector<Point> joined(std::vector<Point> first, const std::vector<Point>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// How far round the back of a cone's base, in degrees, its outline touches the rim.
double touchingAngle(const Disc& base, Point apex) {
    const double sine = base.radius * flattening / (apex.y - base.centre.y);
    return std::asin(std::min(sine, 1.0)) / radians(1);
}

// The wall between two circles, of which so many degrees more than the near half can be seen at each side.
void curvedSurface(Figure& figure, const Disc& base, const Disc& top, double beyond) {
    const double end = 360 + beyond;
    const auto wallFrom = [&](double start) { return joined(base.rim(start, end), top.rim(end, start)); };
    // Thin coats, each narrower than the last, darken it smoothly towards the right.
    for (double start = 280; start < 350; start += 6) figure.polygon(wallFrom(start), tint(0.014));
    figure.polyline(base.rim(beyond, 180 - beyond), style::dashed);
    figure.polygon(wallFrom(180 - beyond), face(0.12));
}

void lid(Figure& figure, const Disc& top, double beyond) {
    figure.polygon(top.rim(), tint(lit)).polyline(top.rim(beyond, 180 - beyond));
}

}  // namespace

std::vector<Point> Disc::rim(double from, double to) const {
    return ellipticalArc(centre, {radius, radius * flattening}, from, to);
}

double Disc::depth() const {
    return radius * flattening;
}

Cuboid cuboidOf(double width, double depth, double height, Point back) {
    return {level({}, width, depth, back), level(Point(0, height), width, depth, back)};
}

Cuboid drawCuboid(Figure& figure, double width, double depth, double height, Point back) {
    const auto [base, top] = cuboidOf(width, depth, height, back);
    hiddenEdges(figure, base[3], {base[0], base[2], top[3]});
    figure.polygon({top.begin(), top.end()}, face(lit));
    figure.polygon({base[0], base[1], top[1], top[0]}, face(facing));
    figure.polygon({base[1], base[2], top[2], top[1]}, face(shadowed));
    return {base, top};
}

Point prismBackwards(double width, double height) {
    // Degrees between a slope and the way back, below which the slope is seen almost edge on.
    constexpr double clearance = 8;
    constexpr double steeper = 12;
    const double slope = Point(width / 2, height).angle();
    if (std::abs(slope - backwards.angle()) >= clearance) return backwards;
    return polar(backwards.length(), slope + steeper);
}

TriangularPrism drawTriangularPrism(Figure& figure, double width, double height, double length) {
    const Point back = prismBackwards(width, height);
    const Level base = level({}, width, length, back);
    const Point apex = Point(width / 2, height);
    const Point farApex = apex + back * length;
    // The left slope of a low roof can be seen over the ridge.
    if (apex.angle() < back.angle()) {
        hiddenEdges(figure, base[3], {base[2]});
        figure.polygon({base[0], apex, farApex, base[3]}, face(lit));
    } else {
        hiddenEdges(figure, base[3], {base[0], base[2], farApex});
    }
    figure.polygon({base[0], base[1], apex}, face(facing));
    figure.polygon({base[1], base[2], farApex, apex}, face(shadowed));
    return {{base[0], base[1], apex}, {base[3], base[2], farApex}};
}

namespace {

// Where the back corner of a pyramid's base is drawn, one unit behind its front left corner: as for any
// solid, unless the edge up from the front left corner to the apex would then run close beside the hidden
// edge of the base behind it, as in a low pyramid; then less steeply, with the base seen from lower down, so
// that the hidden edges part from the edges in front of them.
Point pyramidBackwards(double width, double depth, double height) {
    // Degrees between the two edges, below which the short hidden one is seen along the other.
    constexpr double clearance = 15;
    Point back;
    // No lower than it needs: the flatter the base is seen, the less room its centre has for a right angle.
    for (const double slope : {backwards.angle(), 28.0, 24.0, 20.0, 16.0}) {
        back = polar(backwards.length(), slope);
        const Point apex = (Point(width, 0) + back * depth) / 2 + Point(0, height);
        if (apex.angle() - slope >= clearance) break;
    }
    return back;
}

}  // namespace

Pyramid drawPyramid(Figure& figure, double width, double depth, double height) {
    const Level base = level({}, width, depth, pyramidBackwards(width, depth, height));
    const Point centre = midpoint(base[0], base[2]);
    const Point apex = centre + Point(0, height);
    hiddenEdges(figure, base[3], {base[0], base[2], apex});
    figure.polygon({base[0], base[1], apex}, face(facing));
    figure.polygon({base[1], base[2], apex}, face(shadowed));
    return {base, centre, apex};
}

Pyramid drawSquarePyramid(Figure& figure, double side, double height) {
    return drawPyramid(figure, side, side, height);
}

Cylinder drawCylinder(Figure& figure, double radius, double height) {
    const Cylinder cylinder{{{}, radius}, {Point(0, height), radius}};
    curvedSurface(figure, cylinder.base, cylinder.top, 0);
    lid(figure, cylinder.top, 0);
    return cylinder;
}

Cone drawCone(Figure& figure, double radius, double height) {
    const Cone cone{{{}, radius}, Point(0, height)};
    curvedSurface(figure, cone.base, {cone.apex, 0}, touchingAngle(cone.base, cone.apex));
    return cone;
}

Frustum drawFrustum(Figure& figure, double baseRadius, double topRadius, double height) {
    const Frustum frustum{{{}, baseRadius},
                          {Point(0, height), topRadius},
                          Point(0, height * baseRadius / (baseRadius - topRadius))};
    const double beyond = touchingAngle(frustum.base, frustum.apex);
    curvedSurface(figure, frustum.base, frustum.top, beyond);
    lid(figure, frustum.top, beyond);
    return frustum;
}

Disc drawSphere(Figure& figure, double radius) {
    constexpr Point centre;
    const Disc equator{centre, radius};
    // Ever thinner crescents shade the side away from the light.
    for (double bulge = 10; bulge < 80; bulge += 6) {
        std::vector<Point> crescent = arc(centre, radius, -130, 50);
        for (const Point point : ellipticalArc({}, {radius * std::sin(radians(bulge)), radius}, 90, -90))
            crescent.push_back(centre + polar(point.length(), point.angle() - 40));
        figure.polygon(crescent, tint(0.014));
    }
    figure.polyline(equator.rim(0, 180), style::dashed);
    figure.polyline(equator.rim(180, 360), {.line = Ink::Muted, .width = 1.1});
    figure.circle(centre, radius, face(0.1));
    return equator;
}

void drawMissingTip(Figure& figure, const Frustum& frustum) {
    const double beyond = touchingAngle(frustum.base, frustum.apex);
    const std::vector<Point> farRim = frustum.top.rim(beyond, 180 - beyond);
    hiddenEdges(figure, frustum.apex, {farRim.front(), farRim.back()});
}

}  // namespace tickmark
