#include "figures/measured_solids.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "figures/geometry.h"
#include "figures/measured_shapes.h"
#include "figures/one_scale.h"
#include "figures/solids.h"

namespace tickmark {
namespace {

void labelEdges(Figure& figure, const Cuboid& cuboid, Markup width, Markup depth, Markup height) {
    const auto& [base, top] = cuboid;
    figure.description += spokenText(fmt::format(", {} wide, {} deep and {} high", width, depth, height));
    labelSide(figure, base[0], base[1], std::move(width), top[0]);
    labelSide(figure, base[1], base[2], std::move(depth), top[0]);
    labelSide(figure, base[0], top[0], std::move(height), base[1]);
}

// Each corner by the letter that it bears with the letters unturned: ABCD round the top from the front left,
// and EFGH under them.
Point cornerOf(const Cuboid& cuboid, char letter) {
    return letter < 'E' ? cuboid.top.at(letter - 'A') : cuboid.base.at(letter - 'E');
}

constexpr std::array<std::string_view, 12> cuboidEdges{"AB", "BC", "CD", "DA", "EF", "FG",
                                                       "GH", "HE", "AE", "BF", "CG", "DH"};

// The way to each corner's letter from it, where no edge or diagonal runs.
constexpr std::array letterDirections{160, -25, 45, 120, 225, -70, 0, 150};

// The shapes that a lettered cuboid may take, each as its lengths are seen, from the longest: the usual one
// first, and then others, none so thin that its letters lack room, and each length a sixth or more longer
// than the next, so that the order is plain to see.
constexpr double plainlyLonger = 1.15;

const std::vector<std::array<double, 3>>& cuboidShapes() {
    static const std::vector<std::array<double, 3>> shapes = [] {
        std::vector<std::array<double, 3>> all{{5.8, 3.4, 2.5}};
        for (double longest = 4; longest < 6.5; longest += 0.4) {
            for (double middle = 2; middle < 6; middle += 0.3) {
                for (double shortest = 1.5; shortest < 5.5; shortest += 0.3) {
                    if (longest >= plainlyLonger * middle && middle >= plainlyLonger * shortest &&
                        longest <= 3 * shortest)
                        all.push_back({longest, middle, shortest});
                }
            }
        }
        return all;
    }();
    return shapes;
}

// How many pixels a unit of a lettered cuboid's shape is drawn in its room, near enough.
double pixelsFor(const Cuboid& cuboid) {
    std::vector<Point> corners{cuboid.base.begin(), cuboid.base.end()};
    corners.insert(corners.end(), cuboid.top.begin(), cuboid.top.end());
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Point::y);
    return std::min(225 / (right.x - left.x), 165 / (top.y - bottom.y));
}

// In pixels, how far a point stands from the nearest line of a path through the cuboid's corners.
double offPath(const Cuboid& cuboid, Point point, std::string_view path, double pixels) {
    double least = INFINITY;
    for (std::size_t end = 1; end < path.size(); ++end)
        least =
            std::min(least, distanceTo(point, cornerOf(cuboid, path[end - 1]), cornerOf(cuboid, path[end])));
    return least * pixels;
}

// Nearer than this to a line of the path, the middle of a letter is crossed by it.
constexpr double letterClear = 12;

// The way to a corner's letter from the corner, where no edge or diagonal runs; but the other way, between
// the same edges, where the path passes over that place, as a diagonal of a cuboid with a square front passes
// over the letters B and H.
double letterDirection(const Cuboid& cuboid, char letter, std::string_view path, double pixels) {
    const double usual = letterDirections.at(letter - 'A');
    const Point corner = cornerOf(cuboid, letter);
    const auto offAt = [&](double direction) {
        return offPath(cuboid, corner + polar(11 / pixels, direction), path, pixels);
    };
    if (path.find(letter) != std::string_view::npos || offAt(usual) >= letterClear) return usual;
    return offAt(usual + 180) > offAt(usual) ? usual + 180 : usual;
}

// How clear of the cuboid's corners and edges a path through its corners is drawn, at the size at which a
// lettered cuboid is drawn: 1 where it passes 4 pixels from a corner that it does not join, or 12 from the
// middle of its letter, or leaves a corner 7 degrees from an edge, or where H stands 16 pixels from the line
// AB, and more the clearer it is.
double clearance(const Cuboid& cuboid, std::string_view path) {
    const double pixels = pixelsFor(cuboid);
    // The hidden corner H, and its letter, stand off the top's front edge, which runs level with them where
    // the height is seen as high as the depth rises.
    double least = std::abs(cuboid.top[0].y - cuboid.base[3].y) * pixels / 16;
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        if (path.find(letter) != std::string_view::npos) continue;
        const Point corner = cornerOf(cuboid, letter);
        const Point letterSpot = corner + polar(11 / pixels, letterDirection(cuboid, letter, path, pixels));
        least = std::min({least, offPath(cuboid, corner, path, pixels) / 4,
                          offPath(cuboid, letterSpot, path, pixels) / letterClear});
    }
    for (std::size_t end = 1; end < path.size(); ++end) {
        const char from = path[end - 1], to = path[end];
        for (const std::string_view edge : cuboidEdges) {
            for (const auto& [shared, away] : {std::pair(from, to), std::pair(to, from)}) {
                const auto at = edge.find(shared);
                if (at == std::string_view::npos || edge.find(away) != std::string_view::npos) continue;
                const Point corner = cornerOf(cuboid, shared);
                const double turn =
                    std::abs(std::remainder((cornerOf(cuboid, away) - corner).angle() -
                                                (cornerOf(cuboid, edge[1 - at]) - corner).angle(),
                                            360));
                least = std::min(least, turn / 7.2);
            }
        }
    }
    return least;
}

struct CuboidShape {
    std::vector<double> lengths;  // the width, the depth as drawCuboid takes it, and the height
    Point back;
    int turn = 0;  // of the letters round the cuboid, as turnedRound takes it
};

// Where the letters of the cuboid stand turned round it by so many corners: turned by 1, A stands where B
// would, B where C would, and so on round the top, with E under A still. The top is still ABCD and the base
// EFGH, so the space diagonals are still AG, BH, CE and DF, and a path keeps its shape. Turned back, it is
// the corner at which a letter stands, by the letter that it bears unturned.
char turnedRound(char letter, int turn) {
    const char first = letter < 'E' ? 'A' : 'E';
    return static_cast<char>(first + (letter - first + 4 + turn) % 4);
}

// The corners at which the letters of a path stand, by the letters that they bear unturned.
std::string cornersOf(std::string_view path, int turn) {
    std::string corners;
    for (const char letter : path) corners += turnedRound(letter, -turn);
    return corners;
}

// Whether each line of a path through the corners is drawn longer than every edge shorter than it, as a
// space diagonal, the longest line in a cuboid, must be: seen from the front, one of the four runs back
// against the slant of the depth, and may be drawn shorter than the width. Longer by as much as a shape's
// lengths differ, so that the order is plain to see, unless it is longer by less.
bool pathInOrder(const Cuboid& cuboid, std::string_view corners, const std::array<double, 3>& lengths) {
    // Each corner's place along the width, the depth and the height.
    const auto place = [&](char corner) {
        const int round = (corner < 'E' ? corner - 'A' : corner - 'E');
        return std::array<double, 3>{round == 1 || round == 2 ? lengths[0] : 0, round >= 2 ? lengths[1] : 0,
                                     corner < 'E' ? lengths[2] : 0};
    };
    const auto trueLength = [&](char from, char to) {
        const auto [x, y, z] = place(from);
        const auto [u, v, w] = place(to);
        return std::hypot(u - x, v - y, w - z);
    };
    const auto drawnLength = [&](char from, char to) {
        return (cornerOf(cuboid, to) - cornerOf(cuboid, from)).length();
    };
    for (std::size_t end = 1; end < corners.size(); ++end) {
        const char from = corners[end - 1], to = corners[end];
        for (const std::string_view edge : cuboidEdges) {
            const double longer = trueLength(from, to) / trueLength(edge[0], edge[1]);
            if (longer > 1 + 1e-9 &&
                drawnLength(from, to) < std::min(longer, plainlyLonger) * drawnLength(edge[0], edge[1]))
                return false;
        }
    }
    return true;
}

// A shape for the path, each edge seen, the depth as it runs back, in the order of the lengths that it stands
// for, with each line of the path drawn longer than the edges shorter than it: the first that keeps the path
// well clear of the corners and edges, or else the clearest. Where no shape will, as in a cube, whose edges
// are all drawn alike, it runs back more steeply, or less; and where the path is drawn too short, as a
// diagonal that runs back against the slant, the letters stand turned round the cuboid.
CuboidShape clearShape(double width, double depth, double height, std::string_view path) {
    constexpr double wellClear = 1.5;
    // Each shape as it is drawn, running back each way, whichever way the letters stand round it.
    struct Seen {
        std::vector<double> drawn;
        Point back;
        Cuboid cuboid;
    };
    std::vector<Seen> seen;
    for (const Point back : {backwards, polar(backwards.length(), 45), polar(backwards.length(), 25)}) {
        for (const auto& lengths : cuboidShapes()) {
            std::vector<double> drawn =
                keepingOrder({width, depth, height}, {lengths.begin(), lengths.end()});
            drawn[1] /= backwards.length();
            const Cuboid cuboid = cuboidOf(drawn[0], drawn[1], drawn[2], back);
            seen.push_back({std::move(drawn), back, cuboid});
        }
    }
    CuboidShape best;
    double bestClearance = -1;
    // First of the shapes that draw the path in order, which are nearly always there; of all, where none is.
    for (const bool inOrderOnly : {true, false}) {
        for (int turn = 0; turn < 4; ++turn) {
            const std::string corners = cornersOf(path, turn);
            for (const Seen& shape : seen) {
                if (inOrderOnly && !pathInOrder(shape.cuboid, corners, {width, depth, height})) continue;
                const double clear = clearance(shape.cuboid, corners);
                if (clear <= bestClearance) continue;
                best = {shape.drawn, shape.back, turn}, bestClearance = clear;
                if (inOrderOnly && bestClearance >= wellClear) return best;
            }
        }
        if (bestClearance >= 0) return best;
    }
    return best;
}

// Below the base, clear of its rim by 7 pixels or more, at so many pixels a centimetre, or an estimate of
// them where the solid keeps a scale of its own, in a square of room 150 pixels across.
void labelDiameter(Figure& figure, const Disc& base, Markup text, double pixelsPerCm, double height) {
    constexpr double clearOfTheRim = 7;
    const double pixels = pixelsPerCm > 0 ? pixelsPerCm : 150 / std::max(2 * base.radius, height);
    const Point drop(0, -base.depth() - std::max(0.17 * base.radius, clearOfTheRim / pixels));
    labelAcross(figure, base.left(), base.right(), base.left() + drop, base.right() + drop, std::move(text));
}

}  // namespace

Figure named(Figure solid, std::string_view name) {
    std::vector<Point> onFaces;
    for (const Path& path : solid.paths) {
        if (path.style.fill == Ink::None) continue;
        for (const Spot& spot : path.spots) onFaces.push_back(spot.at);
    }
    const auto [left, right] = std::ranges::minmax(onFaces, {}, &Point::x);
    const Point top(midpoint(left, right).x, std::ranges::max(onFaces, {}, &Point::y).y);
    solid.label(top, fmt::format("**{}**", name), towards::top).gap = 8;
    // "Cone A: a cone with ...", but not "Cylinder: a cylinder with ...".
    const auto lowered = [](std::string_view text) {
        std::string lower(text);
        for (char& letter : lower)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return lower;
    };
    std::string& words = solid.description;
    const std::string lower = lowered(words);
    const std::string opening = "a " + lowered(name);
    const bool saysItsName =
        lower.starts_with(opening) &&
        (lower.size() == opening.size() || !std::isalpha(static_cast<unsigned char>(lower[opening.size()])));
    if (!saysItsName && !words.empty()) words = fmt::format("{}: {}{}", name, lower.front(), words.substr(1));
    return solid;
}

Figure measuredCuboid(double width, double depth, double height, double pixelsPerCm) {
    Figure figure("A cuboid");
    labelEdges(figure, drawCuboid(figure, width, depth, height), centimetres(width), centimetres(depth),
               centimetres(height));
    scaleWithin(figure, {190, 150}, pixelsPerCm);
    return figure;
}

Figure letteredCuboid(double width, double depth, double height, std::string_view path) {
    Figure figure("A cuboid with top ABCD and base EFGH, A being over E");
    const auto [drawn, back, turn] = clearShape(width, depth, height, path);
    const Cuboid cuboid = drawCuboid(figure, drawn[0], drawn[1], drawn[2], back);
    labelEdges(figure, cuboid, centimetres(width), centimetres(depth), centimetres(height));

    const std::string corners = cornersOf(path, turn);
    // Where a diagonal passes close by, as it may in a cuboid about as tall as it is wide, a letter slides
    // along that way until it is clear.
    const double pixels = pixelsFor(cuboid);
    for (char corner = 'A'; corner <= 'H'; ++corner) {
        const Point away = polar(1, letterDirection(cuboid, corner, corners, pixels));
        Label& label =
            figure.label(cornerOf(cuboid, corner), fmt::format("${}$", turnedRound(corner, turn)), away);
        label.gap = 4;
        label.leeway = away * 14;
    }

    std::vector<Point> points;
    for (const char corner : corners) points.push_back(cornerOf(cuboid, corner));
    figure.polyline(points, {.line = Ink::Blue, .width = 2.2});
    if (points.size() == 3) markAngle(figure, points[0], points[1], points[2], {}, Ink::Blue);
    if (path.size() == 3) {
        figure.describe(
            fmt::format("The lines {} and {} are drawn in blue, with the angle {} between them marked",
                        path.substr(0, 2), path.substr(1), path));
    } else if (path.size() == 4 && path.front() == path.back()) {
        // A path that closes on itself is a triangle, not one line.
        figure.describe(fmt::format("The sides {}, {} and {} of the triangle {} are drawn in blue",
                                    path.substr(0, 2), path.substr(1, 2), path.substr(2), path.substr(0, 3)));
    } else {
        figure.describe(fmt::format("The line {} is drawn in blue", path));
    }
    return figure.fit(225, 165);
}

Figure measuredPrism(double base, double height, double slope, double length, double pixelsPerCm) {
    Figure figure(spokenText(fmt::format(
        "A prism {} long. Each end is a triangle with base {}, perpendicular height {} and two sides of {}",
        centimetres(length), centimetres(base), centimetres(height), centimetres(slope))));
    const Point room(270, 150);
    const Point behind = prismBackwards(base, height);
    const double ownScale =
        std::min(room.x / (base + behind.x * length), room.y / (height + behind.y * length));
    const double endHeight = height * std::min(ownScale, pixelsPerCm > 0 ? pixelsPerCm : ownScale);
    // An end too low beside a long prism to hold its right angle clear of its slopes is drawn taller than it
    // is, keeping the order of its lengths; one too low to hold the label of its height has it beside the
    // end, and so has one drawn out of scale, which gives the room to the prism's length.
    constexpr double roomyEnd = 48;  // pixels high
    const bool toScale = endHeight >= 32, labelInside = toScale && endHeight >= roomyEnd;
    const Point taller = base > slope && slope > height ? Point(8, 4.4) : Point(8, 8 * height / base);
    // Its length runs back as it would at the scale of the end's base, so that a long prism looks long; but
    // no further than leaves the end, fitted to the room, as high as a roomy one, and never out of order
    // with the lengths of the end.
    const Point way = prismBackwards(taller.x, taller.y);
    const double furthest = std::min((room.y * taller.y / roomyEnd - taller.y) / way.y,
                                     (room.x * taller.y / roomyEnd - taller.x) / way.x);
    const double seenOutOfScale =
        recedingLength(length, std::min(length * taller.x / base, furthest),
                       {{base, taller.x}, {height, taller.y}, {slope, std::hypot(taller.x / 2, taller.y)}});
    const auto [front, back] = toScale ? drawTriangularPrism(figure, base, height, length)
                                       : drawTriangularPrism(figure, taller.x, taller.y, seenOutOfScale);
    const auto [left, right, apex] = front;
    const Point drop(0, 0.05 * (right.x - left.x));
    labelAcross(figure, left, right, left - drop, right - drop, centimetres(base));
    // Over a low roof, whose near slope is seen against the roof, the far end takes the label, and so the
    // marks that show its slopes equal, so that the length is read as that of both.
    const bool farEnd = (apex - left).angle() < (back[0] - left).angle();
    const auto& [endLeft, endRight, endApex] = farEnd ? back : front;
    labelSide(figure, endLeft, endApex, centimetres(slope), endRight);
    labelSide(figure, right, back[1], centimetres(length), apex);
    // The right angle on the left leaves the label room to slide down the height, where the end is wider.
    if (labelInside) {
        markHeight(figure, apex, midpoint(left, right), left, centimetres(height), true);
    } else {
        // Beside the far end, where nothing stands to the right of its apex or of its right corner.
        markHeight(figure, apex, midpoint(left, right), left, {}, true);
        labelHeight(figure, back[2], back[1], back[1].x + 0.08 * (right.x - left.x), centimetres(height));
    }
    // Nearer the apex than the labels of the sides and the height; but at the far end, whose apex the ridge
    // runs into, nearer its feet.
    for (const Point foot : {endLeft, endRight}) {
        if (farEnd)
            markEqual(figure, foot, midpoint(foot, endApex));
        else
            markEqual(figure, midpoint(foot, endApex), endApex);
    }
    scaleWithin(figure, room, toScale ? pixelsPerCm : 0);
    return toScale ? figure : figure.notDrawnAccurately();
}

Figure measuredCylinder(double diameter, double height, double pixelsPerCm) {
    Figure figure(spokenText(fmt::format("A cylinder with diameter {} and height {}", centimetres(diameter),
                                         centimetres(height))));
    const auto [base, top] = drawCylinder(figure, diameter / 2, height);
    labelDiameter(figure, base, centimetres(diameter), pixelsPerCm, height);
    labelSide(figure, base.right(), top.right(), centimetres(height), base.centre);
    scaleWithin(figure, {150, 150}, pixelsPerCm);
    return figure;
}

Figure coneWithHeight(double diameter, double height, double pixelsPerCm) {
    // Lower than this, its right angle meets the far side of its base.
    if (height * pixelsPerCm > 0 && height * pixelsPerCm < 20) return coneWithHeight(diameter, height);
    Figure figure(spokenText(fmt::format("A cone with diameter {} and perpendicular height {}",
                                         centimetres(diameter), centimetres(height))));
    const auto [base, apex] = drawCone(figure, diameter / 2, height);
    labelDiameter(figure, base, centimetres(diameter), pixelsPerCm, height);
    figure.line(base.centre, base.right(), style::dashed);
    // A low cone has no room inside for the height's label, so an arrow beside it measures the height. At a
    // scale shared with others, a small base leaves the right angle less room below its far edge.
    const double belowTheFarEdge = pixelsPerCm > 0 ? base.depth() * pixelsPerCm - 3 : 10;
    markHeight(figure, apex, base.centre, base.right(), {}, false, std::clamp(belowTheFarEdge, 4.5, 10.0));
    labelHeight(figure, apex, base.centre, base.right().x + 0.1 * diameter, centimetres(height));
    scaleWithin(figure, {150, 150}, pixelsPerCm);
    return figure;
}

Figure coneWithSlant(double diameter, double slant, double pixelsPerCm) {
    Figure figure(spokenText(fmt::format("A cone with diameter {} and slant height {}", centimetres(diameter),
                                         centimetres(slant))));
    const double radius = diameter / 2;
    const auto [base, apex] = drawCone(figure, radius, std::sqrt(slant * slant - radius * radius));
    labelDiameter(figure, base, centimetres(diameter), pixelsPerCm, apex.y);
    labelLength(figure, base.right(), apex, centimetres(slant), base.centre, 9);
    scaleWithin(figure, {150, 150}, pixelsPerCm);
    return figure;
}

Figure measuredSphere(double radius, double pixelsPerCm) {
    Figure figure(spokenText(fmt::format("A sphere with radius {}", centimetres(radius))));
    const Point centre = drawSphere(figure, radius).centre;
    // Smaller than this, the label beside its radius would meet its outline, so it stands outside, by the
    // radius's end, which then rises less, to keep the label clear of a name over the sphere.
    const bool roomInside = radius * scaleWithin(figure, {150, 150}, pixelsPerCm) >= 55;
    const double rising = roomInside ? 75 : 30;
    markRadius(figure, centre, polar(radius, rising), {});
    Label& label = roomInside ? figure.label(polar(0.58 * radius, rising), centimetres(radius), towards::left)
                              : figure.label(polar(radius, rising), centimetres(radius), towards::right);
    label.gap = 5;
    label.measures = radius;
    return figure;
}

Figure measuredPyramid(double baseArea, double height, double pixelsPerCm) {
    const Markup area = fmt::format("{}cm²", baseArea);
    Figure figure(spokenText(
        fmt::format("A pyramid with base area {} and perpendicular height {}", area, centimetres(height))));
    // A base as deep as it is wide, running back at full length, would hold its centre almost over its front
    // right corner, where the height would run down beside the edge to the apex; a wider one holds it clear.
    constexpr double widerThanDeep = 1.6;
    const double width = std::sqrt(baseArea * widerThanDeep);
    const auto [base, centre, apex] = drawPyramid(figure, width, baseArea / width, height);
    figure.polygon({base.begin(), base.end()}, {.line = Ink::None, .fill = Ink::Accent, .fillOpacity = 0.3});
    figure.line(centre, midpoint(base[0], base[3]), style::dashed);
    // The base is seen almost edge on, so the right angle at its centre is kept below its far edge.
    const double toTheFarEdge = (base[3].y - centre.y) * scaleWithin(figure, {160, 150}, pixelsPerCm);
    // Nearer than this, even a small right angle meets the far edge.
    if (pixelsPerCm > 0 && toTheFarEdge < 6) return measuredPyramid(baseArea, height);
    markHeight(figure, apex, centre, centre - Point(1, 0), {}, false,
               std::clamp(toTheFarEdge - 2.5, 4.0, 10.0));
    // Clear of the corner that it passes.
    const double pixels = figure.pixelsPerUnitSoFar();
    labelHeight(figure, apex, centre, base[2].x + std::max(0.05 * width, 10 / pixels), centimetres(height));
    labelSide(figure, base[0], base[1], fmt::format("Base area {}", area), apex);
    return figure;
}

Figure measuredFrustum(double baseRadius, double wholeHeight, double tipHeight) {
    Figure figure(spokenText(
        fmt::format("A cone with base radius {} and height {}, whose top {} is cut off to leave a frustum",
                    centimetres(baseRadius), centimetres(wholeHeight), centimetres(tipHeight))));
    const double topRadius = baseRadius * tipHeight / wholeHeight;
    const Frustum frustum = drawFrustum(figure, baseRadius, topRadius, wholeHeight - tipHeight);
    const auto& [base, top, apex] = frustum;
    const double clear = 0.16 * baseRadius;  // from the solid to the arrows of the heights
    drawMissingTip(figure, frustum);
    figure.line(apex, base.centre, style::dashed).dot(top.centre, 2.5);
    markRightAngle(figure, apex, base.centre, base.right());
    markRadius(figure, base.centre, base.right(), {});
    Label& radiusLabel =
        figure.label(base.centre + Point(0.44 * baseRadius, 0), centimetres(baseRadius), towards::top);
    radiusLabel.gap = 2;
    radiusLabel.measures = baseRadius;
    labelHeight(figure, apex, base.left(), base.left().x - clear, centimetres(wholeHeight));
    labelHeight(figure, apex, top.right(), 0.76 * baseRadius, centimetres(tipHeight));
    return figure.fit(390, 410);
}

}  // namespace tickmark
