#include "figures/graph.h"

#include <algorithm>

namespace tickmark {
namespace {

constexpr double slack = 1e-9;
constexpr double tickLength = 4;
constexpr Style axisStyle{.width = 1.4};

std::vector<double> multiples(const Axis& axis, double step) {
    std::vector<double> values;
    if (step == 0) return values;
    for (double count = std::ceil(axis.from / step - slack); count * step <= axis.to + slack; ++count) {
        values.push_back(count * step);
    }
    return values;
}

std::string scaleNumber(double value) {
    return Number::exactly(value).rounded(6).text();
}

// Where the grid is finer than the scale, the numbered lines are the darker ones.
Style gridStyle(const Axis& axis, double value) {
    const bool numbered = axis.numberEvery == 0 || std::abs(std::remainder(value, axis.numberEvery)) < slack;
    return {.line = numbered ? Ink::Grid : Ink::FineGrid, .width = 1};
}

// A number may step aside for a curve, up to a reach that keeps it beside its own tick, and clear of the next
// number; where that is not enough, its axis's numbers stand elsewhere.
double leewayOn(const Axis& axis, double pixels, double numberSize, double reach) {
    const double spacing = pixels * axis.numberEvery / (axis.to - axis.from);
    return std::clamp((spacing - numberSize) / 2, 0.0, reach);
}

// The stretch of a segment, as fractions of its length, that lies between two limits on one axis.
void narrow(double start, double end, const Axis& axis, double& first, double& last) {
    if (std::abs(end - start) < slack) {
        if (start < axis.from - slack || start > axis.to + slack) last = -1;
        return;
    }
    const double atFrom = (axis.from - start) / (end - start);
    const double atTo = (axis.to - start) / (end - start);
    first = std::max(first, std::min(atFrom, atTo));
    last = std::min(last, std::max(atFrom, atTo));
}

// "Across: Time (hours), 0 to 8, numbered every 1, gridlines every 1."
std::string axisInWords(std::string_view direction, const Axis& axis, const Markup& title) {
    std::string words(direction);
    if (!title.empty()) words += ": " + spokenText(title);
    if (axis.numberEvery != 0) {
        words += fmt::format(", {} to {}, numbered every {}", spokenText(scaleNumber(axis.from)),
                             spokenText(scaleNumber(axis.to)), scaleNumber(axis.numberEvery));
    } else {
        words += ", without a scale";
    }
    if (axis.gridEvery != 0) words += fmt::format(", gridlines every {}", scaleNumber(axis.gridEvery));
    return words;
}

}  // namespace

std::string coordinatesInWords(Point point) {
    return fmt::format("({}, {})", spokenText(scaleNumber(point.x)), spokenText(scaleNumber(point.y)));
}

Graph::Graph(std::string description, Axis across, Axis upwards, Point pixels)
    : Figure(std::move(description)), across_(std::move(across)), upwards_(std::move(upwards)) {
    stretch(pixels.x, pixels.y);
    drawGrid();
}

void Graph::describeAxes(const Markup& acrossTitle, const Markup& upwardsTitle) {
    // An axis with neither a title nor a scale has nothing to say.
    const auto says = [](const Axis& axis, const Markup& title) {
        return !title.empty() || axis.numberEvery != 0;
    };
    Figure axes("");
    if (says(across_, acrossTitle)) axes.describe(axisInWords("Across", across_, acrossTitle));
    if (upwards_.drawn && says(upwards_, upwardsTitle))
        axes.describe(axisInWords("Up", upwards_, upwardsTitle));
    axesSaid_ = axes.description;
    describe(axesSaid_);
}

void Graph::sayCurve(const std::string& said) {
    if (axesSaid_.empty() || !description.ends_with(axesSaid_)) {
        describe(said);
        return;
    }
    std::string before = description.substr(0, description.size() - axesSaid_.size());
    while (before.ends_with(' ')) before.pop_back();
    Figure curves(std::move(before));
    curves.describe(said);
    description = curves.description + " " + axesSaid_;
}

Graph Graph::chart(std::string description, Axis across, Axis upwards, Point pixels) {
    Graph graph(std::move(description), across, upwards, pixels);
    const Point corner{across.from, upwards.from};
    graph.line(corner, {across.to, upwards.from}, axisStyle);
    if (upwards.drawn) graph.line(corner, {across.from, upwards.to}, axisStyle);
    graph.drawScales(corner, false);
    graph.describeAxes(across.title, upwards.title);

    graph.label(midpoint(corner, {across.to, upwards.from}), across.title, towards::bottom).gap = 29;
    Label& side = graph.label(midpoint(corner, {across.from, upwards.to}), upwards.title, towards::left);
    side.gap = 19 + labelType::digitWidth * static_cast<double>(scaleNumber(upwards.to).size());
    side.upright = true;
    return graph;
}

Graph Graph::plane(std::string description, Axis across, Axis upwards, Point pixels) {
    // Where the axes cross inside the grid, one axis's numbers along its edge would have the other's end
    // number, beside its own axis, in their column, read as one of them: so both stand along the edges.
    const auto crossesInside = [](const Axis& axis) { return axis.from < 0 && 0 < axis.to; };
    if (crossesInside(across) && crossesInside(upwards) && (across.numberedAtEdge || upwards.numberedAtEdge))
        across.numberedAtEdge = upwards.numberedAtEdge = true;
    Graph graph(std::move(description), across, upwards, pixels);
    // Each arrow stands out beyond the grid, clear of the last number.
    constexpr double overhang = 16;
    const auto drawAxis = [&graph](Point from, Point to, Point direction, const Markup& title) {
        graph.paths.push_back(
            {{Spot(from), Spot(to, direction * overhang)}, {.width = 1.4, .arrowAtEnd = true}});
        graph.label(to, title, direction).gap = overhang + 6;
    };
    const Markup acrossTitle = across.title.empty() ? "$x$" : across.title;
    const Markup upwardsTitle = upwards.title.empty() ? "$y$" : upwards.title;
    drawAxis({across.from, 0}, {across.to, 0}, towards::right, acrossTitle);
    drawAxis({0, upwards.from}, {0, upwards.to}, towards::top, upwardsTitle);
    graph.describeAxes(acrossTitle, upwardsTitle);
    graph.drawScales({upwards.numberedAtEdge ? across.from : 0, across.numberedAtEdge ? upwards.from : 0},
                     true);
    return graph;
}

void Graph::drawGrid() {
    for (const double x : multiples(across_, across_.gridEvery)) {
        line({x, upwards_.from}, {x, upwards_.to}, gridStyle(across_, x));
    }
    for (const double y : multiples(upwards_, upwards_.gridEvery)) {
        line({across_.from, y}, {across_.to, y}, gridStyle(upwards_, y));
    }
}

void Graph::drawScales(Point origin, bool onTheGrid) {
    const auto widthOf = [](double value) {
        return labelType::digitWidth * static_cast<double>(scaleNumber(value).size());
    };
    const double widest = std::max(widthOf(across_.from), widthOf(across_.to));
    // A tick under a number stays within its width, and one beside a number level with its ink, so that a
    // number never slides away from its own tick to dodge a line.
    const auto leewayFor = [&](double value, Point side) {
        if (side == towards::left)
            return Point(0, leewayOn(upwards_, size.y, labelType::digitHeight, labelType::digitHeight / 2));
        return Point(leewayOn(across_, size.x, widest, widthOf(value) / 2 - 2), 0);
    };
    const auto number = [&](Point at, double value, Point side) {
        // The other axis would run through this zero, or would start beside it, over a number of its own.
        const bool otherAxisGoesOn = side == towards::left ? at.x > across_.from : at.y > upwards_.from;
        const bool otherAxisStarts =
            side == towards::left && upwards_.numberedAtEdge && !across_.numberedAtEdge && upwards_.from < 0;
        if (value == 0 && (otherAxisGoesOn || otherAxisStarts)) return;
        // On an axis that runs through the grid, rather than along its edge, the tick crosses the axis and
        // the number may stand on either side of it.
        const bool inside = onTheGrid && (side == towards::left ? across_.from < at.x && at.x < across_.to
                                                                : upwards_.from < at.y && at.y < upwards_.to);
        mark(at, {inside ? side * -tickLength : Point{}, side * tickLength}, {.width = 1.2});
        Label& text = label(at, scaleNumber(value), side, Ink::Muted);
        text.gap = tickLength + 3;
        text.onScale = true;
        text.eitherSide = inside;
        if (inside)
            text.atEdge = side == towards::left ? Point(across_.from, at.y) : Point(at.x, upwards_.from);
        if (onTheGrid) text.leeway = leewayFor(value, side);
    };
    for (const double x : multiples(across_, across_.numberEvery)) number({x, origin.y}, x, towards::bottom);
    for (const double y : multiples(upwards_, upwards_.numberEvery)) number({origin.x, y}, y, towards::left);
}

Graph& Graph::plot(const std::function<double(double)>& function, std::string said, Style style) {
    constexpr int steps = 180;
    std::vector<Point> points;
    for (int step = 0; step <= steps; ++step) {
        const double x = across_.from + (across_.to - across_.from) * step / steps;
        points.emplace_back(x, function(x));
    }
    drawClipped(points, style, said);
    return *this;
}

Graph& Graph::lineThrough(Point a, Point b, std::string said, Style style) {
    const double farEnough =
        Point(across_.to - across_.from, upwards_.to - upwards_.from).length() + a.length();
    const Point reach = (b - a).unit() * (2 * farEnough);
    drawClipped({a - reach, a + reach}, style, said);
    return *this;
}

Graph& Graph::cross(Point at, Ink ink) {
    constexpr double arm = 4.5;
    mark(at, {{-arm, -arm}, {arm, arm}}, {.line = ink, .width = 2});
    mark(at, {{-arm, arm}, {arm, -arm}}, {.line = ink, .width = 2});
    return *this;
}

void Graph::drawClipped(const std::vector<Point>& points, Style style, const std::string& said) {
    sayCurve(said);
    std::vector<Point> run;
    const auto endRun = [&] {
        if (run.size() > 1) polyline(run, style).paths.back().said = said;
        run.clear();
    };
    for (std::size_t next = 1; next < points.size(); ++next) {
        const Point start = points[next - 1];
        const Point end = points[next];
        double first = 0;
        double last = std::isfinite(start.y + end.y) ? 1 : -1;
        narrow(start.x, end.x, across_, first, last);
        narrow(start.y, end.y, upwards_, first, last);
        if (first <= last) {
            if (run.empty()) run.push_back(start + (end - start) * first);
            run.push_back(start + (end - start) * last);
        }
        if (first > last || last < 1 - slack) endRun();
    }
    endRun();
}

}  // namespace tickmark
