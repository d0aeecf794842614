#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "ui/theme.h"
#include "ui/typeset/audit/angles.h"
#include "ui/typeset/audit/geometry.h"
#include "ui/typeset/audit/labels.h"
#include "ui/typeset/audit/lines.h"
#include "ui/typeset/audit/marks.h"
#include "ui/typeset/audit/numbers.h"
#include "ui/typeset/patches.h"
#include "ui/typeset/setters.h"
#include "ui/typeset/stroke_index.h"

namespace tickmark::typeset {
namespace {

// The figures keep room for their labels at this size.
static_assert(Theme::figureText == labelType::size);
// Between a label's ink and the middle of a line that passes it: a little more than half the thickest line,
// and where no place is as clear as that, just enough to keep it off the ink. Marks, such as ticks, are kept
// clear of the ink itself.
constexpr qreal roomyClearance = 4;
constexpr qreal tightClearance = 3;
// Half a grid line's width: one that runs along a label may not touch its ink.
constexpr qreal rulingClearance = 0.5;

QColor colourOf(Ink ink, const Context& context) {
    switch (ink) {
        case Ink::None: return Qt::transparent;
        case Ink::Line: return Theme::ink;
        case Ink::Muted: return Theme::muted;
        case Ink::Grid: return Theme::grid();
        case Ink::FineGrid: return Theme::fineGrid();
        case Ink::Paper: return Theme::paper;
        case Ink::Accent: return context.page->accent;
        case Ink::Blue: return Theme::figureBlue;
        case Ink::Red: return Theme::figureRed;
        case Ink::Yellow: return Theme::figureYellow;
        case Ink::Green: return Theme::right;
    }
    return {};
}

QPointF onPage(Point direction) {
    return {direction.x, -direction.y};
}

// Pixels for each unit, across and upwards.
Point scaleOf(const Figure& figure) {
    if (figure.sizing != Figure::Sizing::Stretch) {
        const double pixels = figure.pixelsPerUnitSoFar();
        return {pixels, pixels};
    }
    const Point spans = figure.extent();
    return {figure.size.x / std::max(spans.x, 1e-6), figure.size.y / std::max(spans.y, 1e-6)};
}

// Ends the line at the head's base, so that a thick line does not blunt the point.
Shape arrowhead(QPointF& tip, QPointF from, const Style& style, const QColor& colour) {
    const qreal length = 5 + 2.4 * style.width;
    const QPointF back = (from - tip) / QLineF(tip, from).length() * length;
    const QPointF across(-back.y() * 0.4, back.x() * 0.4);
    QPainterPath head;
    head.addPolygon(QPolygonF({tip, tip + back + across, tip + back - across, tip}));
    tip += back * std::min(0.6, QLineF(tip, from).length() / length);
    return {head, Qt::NoPen, colour};
}

void drawPath(const Path& path, QPolygonF points, const Context& context, Drawing& result) {
    if (points.size() < 2) return;
    const Style& style = path.style;
    const QColor colour = colourOf(style.line, context);
    if (style.arrowAtStart) result.shapes.push_back(arrowhead(points.first(), points[1], style, colour));
    if (style.arrowAtEnd)
        result.shapes.push_back(arrowhead(points.last(), points[points.size() - 2], style, colour));

    Shape shape;
    shape.path.addPolygon(points);
    if (path.closed) shape.path.closeSubpath();
    if (style.line != Ink::None) shape.pen = strokePen(colour, style.width);
    if (style.dashed) shape.pen.setDashPattern({4.5 / style.width, 5 / style.width});
    if (style.fill != Ink::None) {
        QColor fill = colourOf(style.fill, context);
        fill.setAlphaF(static_cast<float>(style.fillOpacity));
        shape.brush = fill;
    }
    result.shapes.push_back(std::move(shape));
}

// From a label's point to its centre.
QPointF offsetOf(const Label& label, QSizeF size) {
    if (label.direction == towards::centre) return {};
    const auto reach = [size](Point way) {
        return (std::abs(way.x) * size.width() + std::abs(way.y) * size.height()) / 2;
    };
    const Point way = label.direction.unit();
    double distance = label.gap + reach(way);
    // In a narrow angle, far enough out that the label keeps off each arm's stroke by a label's least gap.
    if (label.wedge > 0 && label.wedge < 180) {
        constexpr double offTheStroke = leastGapFromLines + 1;
        for (const double side : {-1, 1}) {
            const Point offTheArm = polar(1, way.angle() + side * label.wedge / 2).perpendicular();
            distance =
                std::max(distance, (reach(offTheArm) + offTheStroke) / std::sin(radians(label.wedge / 2)));
        }
    }
    return onPage(way * distance);
}

// A label's ink already placed, and the axis that it numbers, if any.
struct Taken {
    QRectF ink;
    int axis = -1;
};

// The numbers of one of two axes that cross inside the grid, as placed: beside the axis, or along the grid's
// edge.
struct NumberedAxis {
    int axis;
    bool across;
    bool alongEdge;
    std::vector<QRectF> inks;
};

// The strokes that a figure's labels keep clear of, kept for the many places that each label tries.
struct Obstacles {
    explicit Obstacles(const Strokes& strokes)
        : lines(strokes.lines), marks(strokes.marks), rulings(strokes.rulings) {}

    StrokeIndex lines;
    StrokeIndex marks;
    StrokeIndex rulings;
};

// What a figure's labels keep clear of. Nothing is ever cut out of a line: a label steps aside instead, as a
// gap in a line reads as something else, such as a strict inequality's boundary.
struct Surroundings {
    const Obstacles* strokes = nullptr;  // once every line is drawn
    std::vector<Taken> taken;
    std::vector<ScaleNumber> numbers;  // for the audit
    std::vector<PlacedLabel> labels;
    std::vector<NumberedAxis> crossingAxes;
    std::vector<QRectF> inked;  // each label's glyphs, which stand on paper
    qreal wordsSize = 0;        // the largest type of the labels in words alone, as they are drawn
};

// An arc drawn round its point, such as an angle's: every point of it as far from that point.
std::optional<DrawnArc> arcOf(const Path& path, QPointF vertex) {
    if (path.closed || path.spots.size() < 3 || path.style.line == Ink::None) return std::nullopt;
    const double radius = path.spots.front().shift.length();
    const bool round =
        radius > 0 && std::ranges::all_of(path.spots, [&](const Spot& spot) {
            return spot.at == path.spots.front().at && std::abs(spot.shift.length() - radius) < 1e-6;
        });
    if (!round) return std::nullopt;
    return DrawnArc{vertex, path.spots.front().shift.angle(), path.spots.back().shift.angle(), radius,
                    path.style.line};
}

// A label set in type, before it is placed. The box's size and middle place it; the ink, within it, is what
// keeps clear.
struct Typeset {
    Drawing text;
    QRectF box;
    QRectF ink;
    QPointF middle;
};

Typeset typeset(const Label& label, const Context& context) {
    const bool isMaths = label.text.source.find('$') != std::string::npos;
    // Letters of the maths face look a size smaller beside the text's.
    const qreal size = isMaths ? Theme::figureText + 1 : Theme::figureText;
    Drawing text = setText(label.text, context.inColour(colourOf(label.ink, context)).atSize(size), unlimited,
                           Align::Centre);
    if (label.upright) text.turnUpright();

    const QRectF box = text.bounds().adjusted(0, 0, -text.reserve, 0);
    QRectF ink;
    for (const Glyphs& run : text.glyphs) ink |= run.inkBounds();
    if (ink.isEmpty()) ink = box;
    // A number stands level with its tick by its digits, which sit high in the box.
    const QPointF middle = label.onScale ? ink.center() : box.center();
    return {std::move(text), box, ink, middle};
}

// Its own place if that is clear, else the nearest clear one along its leeway. Clear of the lines and marks,
// and of the labels already placed; a number keeps further from the numbers of another axis, so that two
// numbers by the origin do not read as one.
std::optional<QPointF> clearOrigin(const Label& label, QPointF anchor, const Typeset& set,
                                   const std::vector<Taken>& taken, const Obstacles& strokes, qreal clearance,
                                   int axis) {
    constexpr qreal apart = 2;
    constexpr qreal otherAxisApart = 6;
    const auto isClear = [&](const QRectF& room) {
        const auto meets = [&](const Taken& other) {
            const bool otherAxis = axis >= 0 && other.axis >= 0 && other.axis != axis;
            return grown(other.ink, otherAxis ? otherAxisApart : apart).intersects(room);
        };
        return !strokes.lines.strikes(grown(room, clearance)) && !strokes.marks.strikes(grown(room, 1)) &&
               !strokes.rulings.strikes(grown(room, rulingClearance)) && std::ranges::none_of(taken, meets);
    };
    const QPointF origin = anchor + offsetOf(label, set.box.size()) - set.middle;
    const Point along = label.leeway.length() > 0 ? label.leeway.unit() : Point{};
    for (int pixels = 0; pixels <= label.leeway.length(); ++pixels) {
        for (const int way : {-1, 1}) {
            const QPointF slid = origin + onPage(along * (way * pixels));
            if (isClear(set.ink.translated(slid))) return slid;
        }
    }
    return std::nullopt;
}

std::optional<QPointF> clearestOrigin(const Label& label, QPointF anchor, const Typeset& set,
                                      const std::vector<Taken>& taken, const Obstacles& strokes, int axis) {
    std::optional<QPointF> clear = clearOrigin(label, anchor, set, taken, strokes, roomyClearance, axis);
    if (!clear) clear = clearOrigin(label, anchor, set, taken, strokes, tightClearance, axis);
    return clear;
}

// A label of a point or a line, rather than a number, stays by what it names a few pixels up or down, which
// is as far as a grid line that would strike it through needs it to go.
std::optional<QPointF> nudgedOrigin(const Label& label, QPointF anchor, const Typeset& set,
                                    const std::vector<Taken>& taken, const Obstacles& strokes) {
    constexpr qreal nudge = 8;
    if (std::optional<QPointF> clear = clearestOrigin(label, anchor, set, taken, strokes, -1)) return clear;
    Label nudged = label;
    nudged.leeway = {0, nudge};
    return clearOrigin(nudged, anchor, set, taken, strokes, tightClearance, -1);
}

// Puts the label in the drawing at an origin, and gives back the room that it takes.
QRectF place(Typeset set, QPointF origin, int axis, Surroundings& around, Drawing& result) {
    around.taken.push_back({set.ink.translated(origin), axis});
    const QRectF room = set.text.bounds().translated(origin);
    set.text.move(origin);
    // A label that only holds a box or a point to choose needs no paper: the control stands there itself.
    QRectF glyphs;
    for (const Glyphs& run : set.text.glyphs) glyphs |= run.inkBounds();
    if (!glyphs.isEmpty()) around.inked.push_back(glyphs);
    result.place(std::move(set.text), {});
    return room;
}

// The smallest type of a drawing's glyphs, or the largest, in pixels.
qreal typeSize(const Drawing& text, bool largest) {
    qreal size = 0;
    for (const Glyphs& run : text.glyphs) {
        const qreal pixels = run.font.pixelSize();
        if (size == 0 || (largest ? pixels > size : pixels < size)) size = pixels;
    }
    return size;
}

QRectF drawLabel(const Label& label, Typeset set, QPointF anchor, Surroundings& around, Drawing& result) {
    // Maths, and a box's name, which is set as the page's words are, aside.
    if (label.text.source.find_first_of("$[") == std::string::npos)
        around.wordsSize = std::max(around.wordsSize, typeSize(set.text, true));
    const std::optional<QPointF> clear = nudgedOrigin(label, anchor, set, around.taken, *around.strokes);
    const QPointF origin = clear.value_or(anchor + offsetOf(label, set.box.size()) - set.middle);
    return place(std::move(set), origin, -1, around, result);
}

// Where all the numbers of one axis may stand: beside their ticks, on the far side of them, or along the
// grid's edge. One axis's numbers all stand the same way, so that a student reads them alike.
struct Stand {
    bool farSide = false;
    bool atEdge = false;
};

// Places the numbers of one axis where every one of them is clear of the lines, each by its own tick: beside
// their ticks if it can, else all on the far side, else all along the grid's edge, where no plotted line
// reaches. A number that has no clear place in any of these is left out, in the stand that leaves out fewest,
// as a line is never cut round it. They keep out of the places of the labels still to come that cannot step
// aside. Gives back the room that they take.
QRectF drawNumbers(const std::vector<const Label*>& numbers, std::vector<Typeset> sets,
                   const std::function<QPointF(Point)>& locate, const std::vector<Taken>& reserved, int axis,
                   bool alongEdgeOnly, const Context& context, Surroundings& around, Drawing& result) {
    const auto standing = [&](const Label& number, Stand stand) {
        Label placed = number;
        if (stand.farSide) placed.direction = number.direction * -1;
        return placed;
    };
    const auto anchorOf = [&](const Label& number, Stand stand) {
        return locate(stand.atEdge ? *number.atEdge : number.at);
    };

    std::vector<Stand> stands{{}};
    if (numbers.front()->eitherSide) stands.push_back({.farSide = true});
    if (numbers.front()->atEdge) stands.push_back({.atEdge = true});
    if (alongEdgeOnly && numbers.front()->atEdge) stands = {{.atEdge = true}};
    // A number slid this far off its tick is harder to read by it than one in its own place elsewhere.
    constexpr qreal slightSlide = 3;
    std::vector<std::optional<QPointF>> best;
    Stand bestStand;
    std::pair<int, int> fewest{std::numeric_limits<int>::max(), 0};  // left out, then slid well aside
    for (const Stand stand : stands) {
        std::vector<Taken> taken = around.taken;
        taken.insert(taken.end(), reserved.begin(), reserved.end());
        std::vector<std::optional<QPointF>> origins;
        std::pair<int, int> missed{0, 0};
        for (std::size_t index = 0; index < numbers.size(); ++index) {
            const Label placed = standing(*numbers[index], stand);
            const QPointF anchor = anchorOf(placed, stand);
            const std::optional<QPointF> origin =
                clearestOrigin(placed, anchor, sets[index], taken, *around.strokes, axis);
            origins.push_back(origin);
            if (!origin) {
                ++missed.first;
                continue;
            }
            const QPointF slid =
                *origin - (anchor + offsetOf(placed, sets[index].box.size()) - sets[index].middle);
            if (QLineF({}, slid).length() > slightSlide) ++missed.second;
            taken.push_back({sets[index].ink.translated(*origin), axis});
        }
        if (missed < fewest) {
            fewest = missed;
            best = std::move(origins);
            bestStand = stand;
        }
        if (missed == std::pair(0, 0)) break;
    }

    const bool across = std::abs(numbers.front()->direction.y) >= std::abs(numbers.front()->direction.x);
    NumberedAxis placed{axis, across, bestStand.atEdge, {}};
    QRectF room;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const Label& number = *numbers[index];
        if (!best[index]) {
            if (context.page->audited)
                result.faults << QString("\"%1\" has no clear place by its axis")
                                     .arg(QString::fromStdString(number.text.source));
            continue;
        }
        const QRectF ink = sets[index].ink.translated(*best[index]);
        around.numbers.push_back({QString::fromStdString(number.text.source), locate(number.at), across, ink,
                                  typeSize(sets[index].text, false)});
        placed.inks.push_back(ink);
        room |= place(std::move(sets[index]), *best[index], axis, around, result);
    }
    if (axis >= 0) around.crossingAxes.push_back(std::move(placed));
    return room;
}

// Of two axes that cross inside the grid, one whose numbers stand beside it while the other's stand along
// the grid's edge: a student reads a plane's two scales alike, and a number in line with that edge's column
// or row would read as one of them, as "1, −2, −1" down the side.
std::optional<int> besideAnEdge(const std::vector<NumberedAxis>& axes) {
    const auto alongEdge = [](const NumberedAxis& axis) { return axis.alongEdge && !axis.inks.empty(); };
    if (std::ranges::none_of(axes, alongEdge)) return std::nullopt;
    const auto beside = std::ranges::find_if(axes, [](const NumberedAxis& axis) { return !axis.alongEdge; });
    if (beside == axes.end()) return std::nullopt;
    return beside->axis;
}

// Drawn at a size of its own round one point.
bool isMark(const Path& path) {
    return std::ranges::all_of(path.spots, [&path](const Spot& spot) { return spot.at == path.spots[0].at; });
}

// An outline with nothing inside, such as a plotted square: a line that joins it stops at its rim.
bool isHollow(const Path& path) {
    return path.closed && path.style.line != Ink::None && path.style.fill == Ink::None;
}

// An outline filled wholly in one colour, such as a plotted dot.
bool isSolid(const Path& path) {
    return path.closed && path.style.fill != Ink::None && path.style.fillOpacity == 1;
}

// Moves the end of a line that lies on a hollow mark's point back along the line to just outside its rim.
void endOutsideRim(QPointF& end, QPointF towards, const PlacedMark& mark) {
    const QLineF way(end, towards);
    qreal inside = 0, outside = way.length();
    if (!mark.points.containsPoint(way.pointAt(1), Qt::OddEvenFill)) {
        for (int step = 0; step < 20; ++step) {
            const qreal middle = (inside + outside) / 2;
            (mark.points.containsPoint(way.pointAt(middle / way.length()), Qt::OddEvenFill) ? inside
                                                                                            : outside) =
                middle;
        }
    }
    end = way.pointAt(std::min(1.0, (outside + mark.width / 2 + 3) / way.length()));
}

// A line that joins hollow marks, such as a frequency polygon through squares, is drawn in pieces between
// their rims, so that each mark stays empty.
std::vector<QPolygonF> betweenRims(const QPolygonF& line, const std::vector<PlacedMark>& hollows) {
    const auto hollowAt = [&](QPointF point) {
        return std::ranges::find_if(
            hollows, [point](const PlacedMark& mark) { return QLineF(point, mark.anchor).length() < 0.5; });
    };
    std::vector<QPolygonF> pieces{{}};
    for (qsizetype index = 0; index < line.size(); ++index) {
        pieces.back() << line[index];
        if (index > 0 && index + 1 < line.size() && hollowAt(line[index]) != hollows.end())
            pieces.push_back({line[index]});
    }
    for (QPolygonF& piece : pieces) {
        if (piece.size() < 2) continue;
        if (const auto mark = hollowAt(piece.first()); mark != hollows.end())
            endOutsideRim(piece[0], piece[1], *mark);
        if (const auto mark = hollowAt(piece.last()); mark != hollows.end())
            endOutsideRim(piece.last(), piece[piece.size() - 2], *mark);
    }
    return pieces;
}

// Draws the grid lines where no label's patch of paper hides them. A line that no patch meets is drawn as
// it was given; the pieces of one that a patch meets join the lines that must be painted whole.
Drawing gridOutsidePatches(const std::vector<std::pair<const Path*, QPolygonF>>& gridLines,
                           const std::vector<QRectF>& labels, const Context& context,
                           std::vector<QPolygonF>& whole) {
    std::vector<QRectF> patches;
    for (const QRectF& label : labels) patches.push_back(patchRound(label));
    Drawing grid;
    for (const auto& [path, given] : gridLines) {
        QPolygonF points = given;
        if (path->closed) points << points.first();
        const std::vector<QPolygonF> parts = partsOutside(points, patches);
        if (parts.size() == 1 && parts.front() == points) {
            drawPath(*path, given, context, grid);
            if (!path->style.dashed) whole.push_back(points);
            continue;
        }
        Path open = *path;
        open.closed = false;
        for (const QPolygonF& part : parts) {
            drawPath(open, part, context, grid);
            if (!path->style.dashed) whole.push_back(part);
        }
    }
    return grid;
}

}  // namespace

// A figure with its lines drawn, but for the grid, and every label placed but the caption, which stands
// under them all.
struct LabelledFigure {
    Drawing lines;
    Drawing labels;
    Surroundings around;
    QRectF extent;
    std::shared_ptr<const Obstacles> obstacles;
    // Drawn once the labels are placed, as each stands on a patch of paper that hides the grid beneath it.
    std::vector<std::pair<const Path*, QPolygonF>> gridLines;
    // For the audit.
    std::vector<QPolygonF> whole;
    std::vector<DrawnArc> arcs;
    std::vector<DrawnLine> drawnLines;
};

namespace {

LabelledFigure labelFigure(const Figure& figure, const Context& outer) {
    Context context = outer;
    context.bold = false;
    const Point scale = scaleOf(figure);
    const auto locate = [scale](const Spot& spot) {
        return onPage(Point(spot.at.x * scale.x, spot.at.y * scale.y) + spot.shift);
    };

    Drawing result;
    QRectF extent;
    Surroundings around;
    Strokes strokes;
    // For the audit, which needs them only once, however often the labels are placed.
    std::vector<PlacedMark> placedMarks;
    std::vector<DrawnLine> drawnLines;
    std::vector<DrawnArc> arcs;
    std::vector<QPolygonF> whole;
    std::vector<PlacedMark> hollows;
    std::vector<std::pair<const Path*, QPolygonF>> gridLines;
    std::vector<std::pair<Point, Ink>> dots;
    for (const Path& path : figure.paths) {
        if (isMark(path) && isSolid(path)) dots.emplace_back(path.spots[0].at, path.style.fill);
        if (!isMark(path) || !isHollow(path)) continue;
        QPolygonF rim;
        for (const Spot& spot : path.spots) rim << locate(spot);
        hollows.push_back({rim, locate(Spot(path.spots[0].at)), path.style.width});
    }
    // Where another series plots a point at the same place as a hollow mark, a line runs on into the mark to
    // reach its own dot.
    const auto hollowsFor = [&](Ink ink) {
        std::vector<PlacedMark> kept;
        for (const PlacedMark& mark : hollows) {
            const bool holdsOwnDot = std::ranges::any_of(dots, [&](const auto& dot) {
                return dot.second == ink && QLineF(locate(Spot(dot.first)), mark.anchor).length() < 0.5;
            });
            if (!holdsOwnDot) kept.push_back(mark);
        }
        return kept;
    };
    for (const Path& path : figure.paths) {
        QPolygonF located;
        for (const Spot& spot : path.spots) located << locate(spot);
        const qreal overhang = path.style.arrowAtStart || path.style.arrowAtEnd ? 4 : 1.5;
        extent |= located.boundingRect().adjusted(-overhang, -overhang, overhang, overhang);
        const Ink ink = path.style.line;
        const bool isGrid = ink == Ink::Grid || ink == Ink::FineGrid;
        const bool joinsHollows = !path.closed && !isMark(path) && !hollows.empty();
        for (QPolygonF points : joinsHollows ? betweenRims(located, hollowsFor(ink)) : std::vector{located}) {
            if (isGrid)
                gridLines.emplace_back(&path, points);
            else
                drawPath(path, points, context, result);

            if (path.closed) points << points.first();
            if (isGrid) {
                if (std::ranges::all_of(points, [&](QPointF point) { return point.y() == points[0].y(); }))
                    strokes.rulings.push_back(points);
                continue;
            }
            if (ink != Ink::None && !path.style.dashed) whole.push_back(points);
            // A shaded region may lie behind a label, but not a dot.
            if (isMark(path) && (ink != Ink::None || path.style.fill != Ink::None)) {
                if (const auto arc = arcOf(path, locate(Spot(path.spots[0].at)))) arcs.push_back(*arc);
                strokes.marks.push_back(points);
                placedMarks.push_back({points, locate(Spot(path.spots[0].at)), path.style.width, path.closed,
                                       isSolid(path), isHollow(path)});
            } else if (ink != Ink::None) {
                strokes.lines.push_back(points);
                drawnLines.push_back({points, path.style.width, path.style.dashed});
            }
        }
    }
    auto obstacles = std::make_shared<const Obstacles>(strokes);
    around.strokes = obstacles.get();
    if (context.page->audited) result.faults += collisionsOf(placedMarks, drawnLines);
    // An axis's numbers are known by the line that their ticks stand on, and are placed together where the
    // first of them is.
    const auto axisOf = [](const Label& label) {
        const bool across = std::abs(label.direction.y) >= std::abs(label.direction.x);
        return std::pair(across, across ? label.at.y : label.at.x);
    };
    std::vector<std::pair<bool, double>> axes;
    std::vector<std::vector<const Label*>> numbers;
    for (const Label& label : figure.labels) {
        if (!label.onScale || label.text.empty()) continue;
        const auto found = std::ranges::find(axes, axisOf(label));
        if (found == axes.end()) {
            axes.push_back(axisOf(label));
            numbers.push_back({&label});
        } else {
            numbers[found - axes.begin()].push_back(&label);
        }
    }
    const auto locatePoint = [&locate](Point at) { return locate(Spot(at)); };
    // Each label is set in type once, however many places it tries.
    std::vector<Typeset> sets;
    for (const Label& label : figure.labels)
        sets.push_back(label.text.empty() ? Typeset{} : typeset(label, context));
    const auto setOf = [&](const Label& label) -> const Typeset& {
        return sets[static_cast<std::size_t>(&label - figure.labels.data())];
    };
    const auto setsOf = [&](const std::vector<const Label*>& labels) {
        std::vector<Typeset> some;
        for (const Label* label : labels) some.push_back(setOf(*label));
        return some;
    };
    // Where each label that may not slide would stand, for the numbers placed before it to keep out of.
    std::vector<std::pair<const Label*, Taken>> fixed;
    for (const Label& label : numbers.empty() ? std::span<const Label>() : std::span(figure.labels)) {
        if (label.onScale || label.text.empty() || label.leeway.length() > 0) continue;
        const Typeset& set = setOf(label);
        const QPointF origin = locate(label.at) + offsetOf(label, set.box.size()) - set.middle;
        fixed.push_back({&label, {set.ink.translated(origin)}});
    }
    const auto fixedAfter = [&fixed](const Label& first) {
        std::vector<Taken> after;
        for (const auto& [label, taken] : fixed) {
            if (label > &first) after.push_back(taken);
        }
        return after;
    };
    struct Labelled {
        Drawing labels;
        Surroundings around;
        QRectF extent;
    };
    const auto placeLabels = [&](std::optional<int> alongEdge) {
        Labelled placed{{}, around, extent};
        for (const Label& label : figure.labels) {
            if (label.text.empty()) continue;
            if (!label.onScale) {
                placed.extent |=
                    drawLabel(label, setOf(label), locate(label.at), placed.around, placed.labels);
                placed.around.labels.push_back({QString::fromStdString(plainText(label.text)),
                                                locate(label.at), placed.around.taken.back().ink, label.ink});
                continue;
            }
            const auto axis = std::ranges::find(axes, axisOf(label)) - axes.begin();
            // Only axes that cross inside the grid have numbers of both by the origin; those of a chart meet
            // at its corner as on any textbook's page.
            const int crossing = label.eitherSide ? static_cast<int>(axis) : -1;
            if (numbers[axis].front() == &label)
                placed.extent |=
                    drawNumbers(numbers[axis], setsOf(numbers[axis]), locatePoint, fixedAfter(label),
                                crossing, alongEdge == crossing, context, placed.around, placed.labels);
        }
        return placed;
    };
    Labelled placed = placeLabels(std::nullopt);
    // Both along the edges then, as on a chart, unless that leaves out a number.
    if (const std::optional<int> moved = besideAnEdge(placed.around.crossingAxes)) {
        Labelled again = placeLabels(moved);
        if (again.around.numbers.size() >= placed.around.numbers.size()) placed = std::move(again);
    }
    if (context.page->audited && besideAnEdge(placed.around.crossingAxes))
        result.faults << "one axis's numbers stand along the grid's edge and the other's beside their axis";
    return {std::move(result), std::move(placed.labels), std::move(placed.around),
            placed.extent,     std::move(obstacles),     std::move(gridLines),
            std::move(whole),  std::move(arcs),          std::move(drawnLines)};
}

Drawing finishFigure(LabelledFigure labelled, const Figure& figure, const Context& outer) {
    Context context = outer;
    context.bold = false;
    Drawing& result = labelled.lines;
    Drawing& labels = labelled.labels;
    Surroundings& around = labelled.around;
    QRectF& extent = labelled.extent;
    if (!figure.caption.empty()) {
        const Label caption{.text = figure.caption, .direction = towards::bottom, .ink = Ink::Muted};
        extent |= drawLabel(caption, typeset(caption, context), {extent.center().x(), extent.bottom()},
                            around, labels);
    }
    // The grid lies under everything else.
    const Drawing grid = gridOutsidePatches(labelled.gridLines, around.inked, context, labelled.whole);
    result.shapes.insert(result.shapes.begin(), grid.shapes.begin(), grid.shapes.end());
    if (context.page->audited) {
        result.faults += strikesOn(labels.glyphs, result.shapes);
        result.faults += crowdedBy(labels.glyphs, labelled.drawnLines);
        result.faults += breaksIn(labelled.whole, result.shapes);
        result.faults += sidesChanged(around.numbers);
        result.faults += numbersInAnotherAxisLine(around.numbers);
        result.faults += numbersSetSmall(around.numbers, around.wordsSize);
        result.faults += namesAwayFromArcs(labelled.arcs, around.labels);
    }
    result.place(std::move(labels), {});

    // Whole pixels keep a grid as sharp on the page as it is here.
    const QRect frame = extent.toAlignedRect();
    const qreal ascent = std::round(frame.height() / 2.0 + context.axis());
    result.move({0.0 - frame.left(), -frame.top() - ascent});
    result.width = frame.width();
    result.ascent = ascent;
    result.descent = frame.height() - ascent;
    result.reserve = 0;
    // A reader is told what the page prints under a figure that is not to scale.
    Figure said(figure.description);
    if (!figure.isDrawnAccurately()) said.describe(plainText(figure.caption));
    result.describe(Control::Kind::Picture, spoken(said.description));
    return std::move(result);
}

}  // namespace

Drawing setFigure(const Figure& figure, const Context& context) {
    return finishFigure(labelFigure(figure, context), figure, context);
}

Drawing FigureMemo::set(const Figure& figure, const Context& context) {
    // A box, an option or a tick in a label is set to the page's spacing, and named by the words round it.
    const auto holdsInput = [](const Markup& text) { return text.source.find('[') != std::string::npos; };
    if (std::ranges::any_of(figure.labels, holdsInput, &Label::text)) return setFigure(figure, context);
    // Its caption is placed last, so the labels above it stand alike whatever it holds.
    if (holdsInput(figure.caption)) {
        std::shared_ptr<const LabelledFigure>& labelled = labelled_[{&figure, context.depth}];
        if (!labelled) labelled = std::make_shared<const LabelledFigure>(labelFigure(figure, context));
        return finishFigure(*labelled, figure, context);
    }
    const auto key = std::tuple(&figure, context.size, context.depth);
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    return known_[key] = setFigure(figure, context);
}

}  // namespace tickmark::typeset
