// A vector drawing in its own mathematical coordinates. The page makes room for whatever it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/markup.h"
#include "sheet/point.h"

namespace tickmark {

enum class Ink { None, Line, Muted, Grid, FineGrid, Paper, Accent, Blue, Red, Yellow, Green };

struct Style {
    Ink line = Ink::Line;
    Ink fill = Ink::None;
    double fillOpacity = 0.14;
    double width = 1.6;
    bool dashed = false;
    bool arrowAtStart = false;
    bool arrowAtEnd = false;
};

namespace style {
constexpr Style shaded{.fill = Ink::Accent};
constexpr Style dashed{.line = Ink::Muted, .width = 1.3, .dashed = true};
constexpr Style curve{.line = Ink::Accent, .width = 2.2};
constexpr Style arrow{.arrowAtEnd = true};

constexpr Style solid(Ink ink) {
    return {.line = Ink::None, .fill = ink, .fillOpacity = 1};
}
}  // namespace style

// The type of a figure's labels, the numbers along its axes among them, in pixels, for the figures that keep
// room for them: a digit's width, near enough, and its ink's height with a grid line's clearance above and
// below.
namespace labelType {
constexpr double size = 14;
constexpr double digitWidth = 0.64 * size;
constexpr double digitHeight = size;
}  // namespace labelType

// A point of the figure, moved by so many pixels: for marks that keep their size at any scale.
struct Spot {
    Spot(Point anchor, Point pixels = {}) : at(anchor), shift(pixels) {}

    Point at;
    Point shift;
};

struct Path {
    std::vector<Spot> spots;
    Style style;
    bool closed = false;
    // What the description says of a plotted curve or line, which no label names.
    std::string said = {};
};

struct Label {
    Markup text;  // may hold boxes and options
    Point at;
    Point direction = towards::centre;
    double gap = 6;  // pixels between the point and the label's nearest edge
    Ink ink = Ink::Line;
    double wedge = 0;      // if not 0, the label also keeps inside an angle of so many degrees
    bool upright = false;  // turned to read upwards
    Point leeway = {};     // how far it may slide either way, in pixels, to get clear of a line
    // The length, in the figure's units, that the label gives as a number, such as a side's "7cm": a
    // drawing true to its numbers shows every such length at one scale.
    double measures = 0;
    // The length that a label in letters stands for where the page fixes it, such as "(x + 11)" at the x
    // that the page asks about: a figure that is not drawn accurately still draws the longer of two lengths
    // longer, and equal ones equal.
    double standsFor = 0;
    // A number of an axis, which the description sums up as the axis's range. An axis's numbers stand on one
    // side of it together, and where a line passes one of them, they all stand elsewhere: on the far side of
    // their ticks if they may, or else along the grid's edge, at the points given.
    bool onScale = false;
    bool eitherSide = false;
    std::optional<Point> atEdge = {};
};

class Figure {
public:
    enum class Sizing { Fit, Stretch, Fixed };

    // The description is what a screen reader says in place of the picture: every value that the question
    // gives in it, in sentences that read well aloud. It must not give the answer away.
    explicit Figure(std::string description) : description(std::move(description)) {}

    // Adds a sentence to the description, and the full stops between.
    Figure& describe(std::string_view sentence);

    // The size of the lines, labels aside: as large as fits in the pixels given, or filling them with a
    // different scale on each axis, or at a set scale so that several figures can be compared.
    Figure& fit(double width, double height);
    Figure& stretch(double width, double height);
    Figure& pixelsPerUnit(double pixels);
    // Pixels for each unit as the figure stands, across or upwards, whichever is fewer; the page sets it the
    // same way once the figure is complete.
    double pixelsPerUnitSoFar() const;
    // How many units the figure spans across and upwards, from the points of its lines and labels; below
    // nothing while it holds none.
    Point extent() const;
    // Keeps room for a point without drawing it.
    Figure& include(Point point);
    Figure& notDrawnAccurately();
    bool isDrawnAccurately() const;

    Figure& line(Point from, Point to, Style style = {});
    Figure& polyline(const std::vector<Point>& points, Style style = {});
    Figure& polygon(const std::vector<Point>& corners, Style style = {});
    Figure& rectangle(Point corner, Point oppositeCorner, Style style = {});
    Figure& circle(Point centre, double radius, Style style = {});
    // A round mark with its radius in pixels.
    Figure& dot(Point at, double radius = 3, Style style = style::solid(Ink::Line));
    // A shape given in pixels round a point.
    Figure& mark(Point at, const std::vector<Point>& pixels, Style style = {}, bool closed = false);
    // The reference lasts until the next label is added.
    Label& label(Point at, Markup text, Point direction = towards::centre, Ink ink = Ink::Line);

    std::string description;
    Markup caption;  // under the figure
    Sizing sizing = Sizing::Fit;
    Point size{300, 220};
    std::vector<Path> paths;
    std::vector<Label> labels;
};

// Points along an arc, from one angle to the other in degrees, to go in a polyline or a polygon.
std::vector<Point> arc(Point centre, double radius, double from, double to);
std::vector<Point> ellipticalArc(Point centre, Point radii, double from, double to);

}  // namespace tickmark
