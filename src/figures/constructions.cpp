/*
 * Draws ruler and compass constructions as pictures that can be asked for at any moment of their
 * progress, and a few still pictures of loci. The two bisectors work out arcs, a final line and a
 * description from the same numbers, so that a flawed version is told as it is drawn. A
 * Construction then replays those arcs: each is one step, and the ruler is the last. Every picture
 * is built afresh from the given figure and the progress, with nothing remembered from one to the
 * next, so they can be drawn in any order.
 */
#include "figures/constructions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/geometry.h"

namespace tickmark {
namespace {

// Constructions are drawn in pixels.
constexpr Point paperSize{296, 228};
constexpr double secondsPerStep = 2.5;

// A stretch of one step, which runs from 0 to 1.
struct Phase {
    double start;
    double end;

    // Sets off and comes to rest gently.
    template <typename Value>
    Value between(Value from, Value to, double step) const {
        // The clamp holds the value at from before the phase and at to after it, so a phase can be
        // asked about at any step, even past 1. For moving, step 0.075 is a quarter of the way
        // through and gives 0.0625 * 2.5, about 0.16; step 0.15 gives exactly a half. The end has
        // to be later than the start, since their difference divides.
        const double share = std::clamp((step - start) / (end - start), 0.0, 1.0);
        return from + (to - from) * (share * share * (3 - 2 * share));
    }
    double share(double step) const { return between(0.0, 1.0, step); }
};

// The compasses change width while they stand still, so that a change is plain to see.
constexpr Phase moving{0, 0.3};
// The three phases of an arc must not overlap: first the needle travels, then the width changes,
// then the pencil draws. The four after them share out the last step, where the compasses fade
// before the ruler appears and the line is finished before the ruler goes.
constexpr Phase opening{0.32, 0.55};
constexpr Phase sweeping{0.6, 1};
constexpr Phase liftingCompasses{0, 0.15};
constexpr Phase layingRuler{0.15, 0.3};
constexpr Phase ruling{0.35, 0.8};
constexpr Phase liftingRuler{0.85, 1};

Figure paper(std::string description) {
    Figure figure(std::move(description));
    // Including both corners keeps the frame at least as large as the sheet, even while little has
    // been drawn.
    figure.pixelsPerUnit(1).include({0, 0}).include(paperSize);
    return figure;
}

// Where two circles cross, to the right of the way from the first centre to the second.
Point crossing(Point first, double firstRadius, Point second, double secondRadius) {
    const double apart = (second - first).length();
    // This is how far along the way between the centres the crossing lies. For centres 140 apart
    // and radii 78 and 112 it is 13140 / 280, about 46.9, and the crossing lies about 62.3 off to
    // the side. The circles have to meet and their centres have to differ: otherwise the root is
    // of a negative number or the division is by zero.
    const double along =
        (firstRadius * firstRadius - secondRadius * secondRadius + apart * apart) / (2 * apart);
    const Point way = (second - first).unit();
    return first + way * along - way.perpendicular() * std::sqrt(firstRadius * firstRadius - along * along);
}

// The instruments are made of filled strips, which can fade as a line cannot.
void drawStrip(Figure& figure, Point from, double fromWidth, Point to, double toWidth, Ink ink,
               double opacity) {
    // Callers pass the opacity of a fading instrument straight in, and this is where a ruler that
    // is not yet laid or already lifted drops out, as drawRuler has no test of its own.
    if (opacity <= 0) return;
    const Point side = (to - from).unit().perpendicular() / 2;
    figure.polygon(
        {from + side * fromWidth, to + side * toWidth, to - side * toWidth, from - side * fromWidth},
        {.line = Ink::None, .fill = ink, .fillOpacity = opacity});
}

void drawCompasses(Figure& figure, Point needle, double width, double direction, double opacity) {
    if (opacity <= 0) return;
    constexpr double leg = 80;
    const Point lead = needle + polar(width, direction);
    // They turn over as they swing past the vertical, which keeps the hinge towards the top of the page.
    const double lean = std::clamp(3 * std::cos(radians(direction)), -1.0, 1.0);
    // For directions within about 70 degrees of level the lean is a full 1 or -1. Towards the
    // vertical it shrinks to 0 and then changes sign, so the hinge sinks between the feet and
    // comes up on the other side instead of jumping. At direction 0 this is polar(1, 90), at 180
    // it is polar(-1, 270), and both point up the page.
    const Point upwards = polar(lean, direction + 90);
    // Half the width and the height of the hinge make a right-angled triangle with a leg of 80: at
    // width 88 the height is about 66.8. The width has to stay under 160, or the root has no real
    // value; the widest used here is 122.
    const Point hinge = midpoint(needle, lead) + upwards * std::sqrt(leg * leg - width * width / 4);
    const auto upTheLeg = [hinge](Point foot, double share) { return foot + (hinge - foot) * share; };

    // The order matters where strips overlap. The upper part of the leg starts at 0.18, over the
    // tip's end at 0.2, and the dark band from 0.47 to 0.55 covers the joint at 0.5 between pencil
    // and leg. The hinge's dots come last, on top of both legs.
    drawStrip(figure, needle, 0.6, upTheLeg(needle, 0.2), 2.2, Ink::Line, opacity);
    drawStrip(figure, upTheLeg(needle, 0.18), 3.5, hinge, 7, Ink::Muted, opacity);
    drawStrip(figure, upTheLeg(lead, 0.5), 5, hinge, 7, Ink::Muted, opacity);
    drawStrip(figure, lead, 0.6, upTheLeg(lead, 0.15), 7, Ink::Accent, opacity);
    drawStrip(figure, upTheLeg(lead, 0.15), 7, upTheLeg(lead, 0.5), 7, Ink::Yellow, opacity);
    drawStrip(figure, upTheLeg(lead, 0.47), 9, upTheLeg(lead, 0.55), 9, Ink::Line, opacity);
    drawStrip(figure, hinge, 4.5, hinge + upwards * 17, 4.5, Ink::Line, opacity);
    figure.dot(hinge, 6.5, {.line = Ink::None, .fill = Ink::Line, .fillOpacity = opacity});
    figure.dot(hinge, 2.2, {.line = Ink::None, .fill = Ink::Paper, .fillOpacity = opacity});
}

// It lies to the right of the way from one point to the other.
void drawRuler(Figure& figure, Point from, Point to, double opacity) {
    constexpr double breadth = 22;
    const Point along = (to - from).unit();
    const Point inwards = -along.perpendicular();
    const Point toMiddle = inwards * (breadth / 2);
    drawStrip(figure, from + toMiddle, breadth, to + toMiddle, breadth, Ink::Blue, 0.16 * opacity);
    // The notches stand on the edge along which the line is ruled, 6 pixels apart, and every fifth
    // is twice as long. The loop stops short of the far end, so none falls on the end itself.
    for (int notch = 1; 6 * notch < (to - from).length(); ++notch) {
        const Point edge = from + along * (6 * notch);
        drawStrip(figure, edge, 1, edge + inwards * (notch % 5 == 0 ? 10 : 5), 1, Ink::Muted, opacity);
    }
}

// A share of a length as a teacher would judge it by eye: "half", "two thirds".
std::string shareInWords(double share) {
    constexpr std::array<std::pair<double, const char*>, 9> shares{{{1.0 / 4, "a quarter"},
                                                                    {1.0 / 3, "a third"},
                                                                    {2.0 / 5, "two fifths"},
                                                                    {1.0 / 2, "half"},
                                                                    {3.0 / 5, "three fifths"},
                                                                    {2.0 / 3, "two thirds"},
                                                                    {3.0 / 4, "three quarters"},
                                                                    {4.0 / 5, "four fifths"},
                                                                    {1.0, "the whole"}}};
    // The nearest known share wins, and "about" is added unless it fits to within 0.001. In the
    // bisector of AB 112 / 140 is exactly "four fifths", while 94 / 140, or 0.671, becomes "about
    // two thirds" and 78 / 140, or 0.557, "about three fifths".
    const auto nearest = std::ranges::min_element(
        shares, {}, [share](const auto& known) { return std::abs(known.first - share); });
    return std::abs(nearest->first - share) < 0.001 ? nearest->second
                                                    : std::string("about ") + nearest->second;
}

// How the compasses change between one arc and the next, which is what a flawed construction gets wrong.
std::string widthAfter(double previous, double next) {
    // Widths less than half a pixel apart count as equal, so rounding cannot turn an unchanged
    // width into an opening or closing.
    if (std::abs(previous - next) < 0.5) return "keeping the compasses at the same width";
    return next > previous ? "opening the compasses wider" : "closing the compasses narrower";
}

Figure locus(std::string description) {
    Figure figure(std::move(description));
    // One unit stands for a centimetre in the labels and takes 9 pixels. The loci share this scale
    // and this smallest frame, so their sizes can be compared from picture to picture.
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
        figure.label({radius, 0}, fmt::format("{} cm", radius), towards::right).measures = radius;
    } else {
        // A radius of 6 puts the label at 2.7, a little nearer the centre than halfway, above the
        // dashed line.
        Label& label = figure.label({radius / 2.2, 0}, fmt::format("{} cm", radius), towards::top);
        label.gap = 4;
        label.measures = radius;
    }
    return figure;
}

}  // namespace

// There has to be at least one arc, because at() reads the first one to place the compasses. The
// arcs are drawn in the order of the list, each in the step of its position, and the line follows
// them from lineStart to lineEnd.
Construction::Construction(Figure given, std::vector<Arc> arcs, Point lineStart, Point lineEnd,
                           std::string description)
    : given_(std::move(given)),
      arcs_(std::move(arcs)),
      lineStart_(lineStart),
      lineEnd_(lineEnd),
      description_(std::move(description)) {}

Construction Construction::angleBisector(Workmanship workmanship) {
    constexpr double angle = 54;
    constexpr double radius = 88;
    const Point vertex{60, 28};
    Figure given = paper("An angle, to be bisected with compasses");
    given.polyline({vertex + polar(222, 0), vertex, vertex + polar(222, angle)}, {.width = 2});

    const Point onLowerArm = vertex + polar(radius, 0);
    const Point onUpperArm = vertex + polar(radius, angle);
    // With equal widths the corner, the two points on the arms and the meeting point form a
    // rhombus, so the line runs at 27 degrees, half of 54. The wider 122 from the upper arm pushes
    // the meeting point away from it, and the line drops to about 12 degrees, nearer the lower
    // arm.
    const double upperRadius = workmanship == Workmanship::Flawed ? 122 : radius;
    const Point meeting = crossing(onLowerArm, radius, onUpperArm, upperRadius);
    const auto across = [meeting](Point centre, double width) {
        // The arc reaches 20 degrees to either side of the meeting point, so both arcs are sure to
        // pass through it whatever their widths.
        const double direction = (meeting - centre).angle();
        return Arc{centre, width, direction - 20, direction + 20};
    };
    const double drawn = (meeting - vertex).angle();
    // The wording is chosen from the angle that was actually drawn, not from the workmanship, so
    // it stays true if the widths above are changed.
    const std::string line = std::abs(drawn - angle / 2) < 0.5
                                 ? "halfway between the arms, cutting the angle in half"
                             : drawn < angle / 2 ? "nearer the lower arm than the upper arm"
                                                 : "nearer the upper arm than the lower arm";
    std::string description = fmt::format(
        "An angle is drawn, where a lower arm and an upper arm meet at a corner. Step 1: the compass point "
        "goes "
        "on the corner, and an arc is drawn that crosses both arms. Step 2: {}, the point goes where that "
        "arc "
        "crosses the lower arm, and an arc is drawn between the arms. Step 3: {}, the point goes where the "
        "first arc crosses the upper arm, and an arc is drawn that crosses the last one. Step 4: a ruler "
        "draws "
        "a line from the corner through the point where those two arcs cross; the line runs {}.",
        widthAfter(radius, radius), widthAfter(radius, upperRadius), line);
    return {given,
            {{vertex, radius, -8, angle + 8}, across(onLowerArm, radius), across(onUpperArm, upperRadius)},
            vertex,
            vertex + (meeting - vertex).unit() * 222,
            std::move(description)};
}

Construction Construction::perpendicularBisector(Workmanship workmanship) {
    const Point a{78, paperSize.y / 2};
    const Point b{218, paperSize.y / 2};
    Figure given = paper("A line AB, to be bisected with compasses");
    given.line(a, b, {.width = 2});
    namePoint(given, a, "$A$", towards::left);
    namePoint(given, b, "$B$", towards::right);

    const bool flawed = workmanship == Workmanship::Flawed;
    // Widths of 78 and 112 cross about 46.9 along the 140 of AB, so the line cuts it at about a
    // third instead of a half. As A and B are level, the line through the crossings stays upright
    // in either case, and the right angle in the description still holds.
    const double radiusAtA = flawed ? 78 : 94;
    const double radiusAtB = flawed ? 112 : 94;
    const Point below = crossing(a, radiusAtA, b, radiusAtB);
    // The crossing lies below AB, so its angle is negative. Seen from A with equal widths it is
    // about -41.9, which makes the sweep 53.9: the arc runs from -53.9 to 53.9 and passes both
    // crossings by 12 degrees. From B the same angle is about -138.1, and 192 less that gives 53.9
    // again, this time to either side of 180.
    const double sweepAtA = 12 - (below - a).angle();
    const double sweepAtB = 192 + (below - b).angle();
    const double length = (b - a).length();
    const double cut = (below.x - a.x) / length;
    std::string description = fmt::format(
        "A line AB is drawn. Step 1: the compass point goes on A, the compasses are opened to {} of the "
        "length of AB, and an arc is drawn across AB, above and below it. Step 2: {}{}, the point goes on B, "
        "and an arc is drawn that crosses the first one above and below AB. Step 3: a ruler joins the two "
        "points where the arcs cross; the line crosses AB at right angles, {}.",
        shareInWords(radiusAtA / length), widthAfter(radiusAtA, radiusAtB),
        radiusAtB == radiusAtA ? ""
                               : fmt::format(", to {} of the length of AB", shareInWords(radiusAtB / length)),
        std::abs(cut - 0.5) < 0.001 ? "halfway between A and B"
                                    : fmt::format("{} of the way from A to B", shareInWords(cut)));
    return {given,
            {{a, radiusAtA, -sweepAtA, sweepAtA}, {b, radiusAtB, 180 - sweepAtB, 180 + sweepAtB}},
            {below.x, paperSize.y - 14},
            {below.x, 14},
            std::move(description)};
}

double Construction::seconds() const {
    // The extra step is the ruler's, as in at(): three arcs make four steps and 10 seconds, two
    // arcs make 7.5.
    return secondsPerStep * static_cast<double>(arcs_.size() + 1);
}

Figure Construction::at(double progress) const {
    Figure figure = given_;
    // The whole part of this counts finished steps and the rest is the place within the current
    // one. With three arcs, progress 0.6 gives 2.4: the loop takes 1 off for each of two finished
    // arcs and stops at the third with 0.4, while the compasses are opening. Progress is expected
    // to run from 0 to 1.
    double step = progress * static_cast<double>(arcs_.size() + 1);
    // The compasses arrive nearly closed, and then come from where the last arc left them.
    Arc last{arcs_.front().centre, 24, 0, 0};
    for (const Arc& next : arcs_) {
        // For an arc already finished the clamp in between makes this its far end, so earlier arcs
        // are drawn whole. Before the sweep it is the near end, which is where the compasses turn
        // while they move; afterwards they follow the pencil.
        const double reached = sweeping.between(next.from, next.to, step);
        if (step > moving.end) figure.dot(next.centre);
        if (step > sweeping.start)
            figure.polyline(arc(next.centre, next.radius, next.from, reached), {.line = Ink::Accent});
        // The arc in progress ends the picture, so later arcs and the ruler do not show yet. Only
        // the first arc fades its compasses in, as later ones find them already on the page.
        if (step < 1) {
            drawCompasses(figure, moving.between(last.centre, next.centre, step),
                          opening.between(last.radius, next.radius, step),
                          moving.between(last.to, reached, step),
                          &next == &arcs_.front() ? moving.share(step) : 1);
            return figure;
        }
        last = next;
        step -= 1;
    }
    // This is reached once all arcs are done, with step back between 0 and 1. The compasses fade
    // from where the last arc ended. The ruler's opacity rises to 1, holds while the line is ruled
    // and falls to 0 by the end, so at progress 1 the arcs and the line remain without
    // instruments.
    drawCompasses(figure, last.centre, last.radius, last.to, 1 - liftingCompasses.share(step));
    drawRuler(figure, lineStart_, lineEnd_, layingRuler.share(step) - liftingRuler.share(step));
    if (step > ruling.start)
        figure.line(lineStart_, ruling.between(lineStart_, lineEnd_, step),
                    {.line = Ink::Blue, .width = 2.2});
    return figure;
}

Figure locusRoundSegment() {
    Figure figure = locus("A track with rounded ends round the line AB");
    // The right end runs from -90 to 90 and the left one from 90 to 270, so the points go once
    // round the track. Joining the two arcs, and closing the polygon, draws the straight sides at
    // heights 3.5 and -3.5. In the other order the sides would cross.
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
    // The line spans the frame's full height from -6 to 6 and crosses AB at the origin, which is
    // the empty point given to the markers below: they show the right angle and the two equal
    // halves there.
    figure.line(a, b, style::dashed).line({0, -6}, {0, 6}, style::curve);
    markRightAngle(figure, b, {}, {0, 1});
    markEqual(figure, a, {});
    markEqual(figure, {}, b);
    namePoint(figure, a, "$A$");
    namePoint(figure, b, "$B$");
    return figure;
}

Figure regionNearPoint() {
    // Here the style fills the circle, since the answer is a region and not just its edge. A
    // radius of 6 just fits the height that locus includes.
    return roundPoint("A shaded disc of radius 6 cm, with centre C", "$C$", 6,
                      {.line = Ink::Accent, .fill = Ink::Accent, .fillOpacity = 0.2, .width = 2.2});
}

}  // namespace tickmark
