#include "ui/typeset/audit/drawn_edges.h"

#include <algorithm>
#include <cmath>

#include "ui/typeset/audit/geometry.h"
#include "ui/typeset/audit/scales.h"

namespace tickmark::typeset {
namespace {

// Nearer than this, a line seems to a student to pass through a corner.
constexpr qreal close = 4;
// Nearer than this to the middle of an edge, a line's stroke touches the edge's; further than `followed`
// along it, the line is seen to follow the edge. A dashed line's gaps let the edge show through them, so
// that it merges with an edge from further off.
constexpr qreal touching = 2;
constexpr qreal touchingDashed = 4;
constexpr qreal followed = 16;

// A straight piece of a line, in pixels.
struct Edge {
    QPointF from, to;
    bool ofAFace = false;  // an edge of a closed outline, whose corners are a shape's corners
    bool dashed = false;
    std::size_t path = 0;  // the place of its path, which hides what was painted before it

    qreal length() const { return QLineF(from, to).length(); }
};

bool isSeen(const Path& path) {
    return path.style.line != Ink::None && path.style.line != Ink::Grid && path.style.line != Ink::FineGrid;
}

// A mark that keeps its size in pixels, such as a right angle's or an arrowhead.
bool isMark(const Path& path) {
    return std::ranges::any_of(path.spots, [](const Spot& spot) { return spot.shift.length() > 0; });
}

// A curve, drawn as many short pieces.
bool isCurve(const Path& path) {
    constexpr std::size_t mostCorners = 8;
    return path.spots.size() > mostCorners;
}

QPointF inPixels(Point point, double pixels) {
    return {point.x * pixels, -point.y * pixels};
}

// Each straight piece of a path, in pixels, with the ends of its spots and not their shifts.
std::vector<Edge> piecesOf(const Path& path, double pixels) {
    std::vector<Edge> pieces;
    const std::size_t count = path.closed ? path.spots.size() : path.spots.size() - 1;
    for (std::size_t index = 0; index < count && path.spots.size() > 1; ++index) {
        pieces.push_back({inPixels(path.spots[index].at, pixels),
                          inPixels(path.spots[(index + 1) % path.spots.size()].at, pixels), path.closed,
                          path.style.dashed});
    }
    return pieces;
}

// The straight lines of a figure, where they are seen: a curve, drawn as many short pieces, and a mark that
// keeps its size in pixels, such as a right angle's, are left out.
std::vector<Edge> edgesOf(const Figure& figure) {
    std::vector<Edge> edges;
    for (std::size_t index = 0; index < figure.paths.size(); ++index) {
        const Path& path = figure.paths[index];
        if (!isSeen(path) || isCurve(path) || isMark(path)) continue;
        for (Edge& edge : piecesOf(path, figure.pixelsPerUnitSoFar())) {
            edge.path = index;
            edges.push_back(edge);
        }
    }
    return edges;
}

// Whether a face painted over a line's path hides a point of it, as a solid of opaque cubes hides its back.
bool isHidden(const Figure& figure, QPointF point, std::size_t path) {
    for (std::size_t over = path + 1; over < figure.paths.size(); ++over) {
        const Path& face = figure.paths[over];
        if (!face.closed || face.style.fill == Ink::None || face.style.fillOpacity < 1) continue;
        QPolygonF outline;
        for (const Spot& spot : face.spots) outline << inPixels(spot.at, figure.pixelsPerUnitSoFar());
        if (outline.containsPoint(point, Qt::OddEvenFill)) {
            // Not where it lies on the face's own outline.
            bool onTheRim = false;
            for (const Edge& rim : piecesOf(face, figure.pixelsPerUnitSoFar()))
                onTheRim |= squaredDistanceTo(point, rim.from, rim.to) < 1;
            if (!onTheRim) return true;
        }
    }
    return false;
}

qreal distanceTo(QPointF point, const Edge& edge) {
    return std::sqrt(squaredDistanceTo(point, edge.from, edge.to));
}

bool sameCorner(QPointF one, QPointF other) {
    return QLineF(one, other).length() < 0.5;
}

// Whether two straight pieces cross each other, away from their ends.
bool cross(const Edge& one, const Edge& other) {
    const auto side = [](QPointF from, QPointF to, QPointF point) {
        return (to.x() - from.x()) * (point.y() - from.y()) - (to.y() - from.y()) * (point.x() - from.x());
    };
    return side(one.from, one.to, other.from) * side(one.from, one.to, other.to) < 0 &&
           side(other.from, other.to, one.from) * side(other.from, other.to, one.to) < 0;
}

// Nearer than this, a line passes through a point by design, as a tangent through the corner that it
// touches at, or lies over an edge to pick it out.
bool isOnIt(qreal distance) {
    return distance < 1e-3;
}

}  // namespace

std::optional<qreal> drawnPixels(const Figure& figure, const Label& label) {
    const QPointF at = inPixels(label.at, figure.pixelsPerUnitSoFar());
    std::optional<qreal> drawn;
    qreal offCentre = INFINITY;
    for (const Path& path : figure.paths) {
        if (!isSeen(path)) continue;
        // A label by a curve, such as a circle's diameter over it, measures no piece of it; a straight side
        // of an outline with a curve in it is long.
        const qreal shortest = isCurve(path) ? 10 : 1;
        for (const Edge& edge : piecesOf(path, figure.pixelsPerUnitSoFar())) {
            if (edge.length() < shortest || distanceTo(at, edge) > 0.01) continue;
            const qreal off = QLineF(at, (edge.from + edge.to) / 2).length();
            if (off < offCentre - 1e-6) offCentre = off, drawn = edge.length();
        }
    }
    return drawn;
}

QStringList lengthsOutOfOrderAsDrawn(const Figure& figure) {
    // Stretched to one scale across and another upwards, a graph has its lengths read off its axes.
    if (figure.sizing == Figure::Sizing::Stretch) return {};
    // Said not to be drawn accurately, so that only the order of its lengths is asked of it.
    MeasuredFigure asDrawn{QString::fromStdString(figure.description).left(40), true};
    for (const Label& label : figure.labels) {
        std::optional<DrawnLength> length = lengthGiven(label, 0);
        if (!length) continue;
        const std::optional<qreal> pixels = drawnPixels(figure, label);
        if (!pixels) continue;  // what measures no line is found by the rule of one scale
        length->pixels = *pixels;
        asDrawn.lengths.push_back(*length);
    }
    QStringList faults;
    for (const QString& fault : scaleFaults({{asDrawn}})) faults << "As drawn, " + fault;
    return faults;
}

QStringList linesByCorners(const Figure& figure) {
    if (figure.sizing == Figure::Sizing::Stretch) return {};
    const std::vector<Edge> edges = edgesOf(figure);
    const QString name = QString::fromStdString(figure.description).left(40);
    QStringList faults;
    for (const Edge& line : edges) {
        for (const Edge& face : edges) {
            if (!face.ofAFace || &line == &face) continue;
            for (const QPointF corner : {face.from, face.to}) {
                if (sameCorner(corner, line.from) || sameCorner(corner, line.to)) continue;
                const qreal off = distanceTo(corner, line);
                if (off >= close || isOnIt(off) || isHidden(figure, corner, face.path)) continue;
                faults << QString("The line from %1 to %2 passes %3 px from the corner at %4 in %5")
                              .arg(placeOf(line.from), placeOf(line.to))
                              .arg(off, 0, 'f', 1)
                              .arg(placeOf(corner), name);
            }
            // Two sides of one outline meet at its own angle, however narrow.
            const bool neighbours = line.path == face.path && line.ofAFace &&
                                    (sameCorner(line.from, face.to) || sameCorner(line.to, face.from));
            if (face.dashed || neighbours) continue;
            // Where a line crosses an edge, it is seen to run with it only where their strokes touch.
            const bool crossing = cross(line, face);
            const int steps = std::max(static_cast<int>(line.length()), 1);
            int beside = 0;
            for (int step = 0; step <= steps; ++step) {
                const QPointF point = line.from + (line.to - line.from) * (1.0 * step / steps);
                const qreal off = distanceTo(point, face);
                if (off < (line.dashed && !crossing ? touchingDashed : touching) && !isOnIt(off) &&
                    !isHidden(figure, point, line.path))
                    ++beside;
            }
            // Lines that meet at a corner run close by it, whichever they are; a dashed one merges with the
            // other where it keeps close along most of either.
            const bool meet = sameCorner(line.from, face.from) || sameCorner(line.from, face.to) ||
                              sameCorner(line.to, face.from) || sameCorner(line.to, face.to);
            const bool merges = !line.dashed || !meet || beside > std::min(line.length(), face.length()) / 2;
            if (beside > followed && merges)
                faults << QString("The %1line from %2 to %3 runs %4 px along the edge from %5 to %6 in %7")
                              .arg(line.dashed ? "dashed " : "")
                              .arg(placeOf(line.from), placeOf(line.to))
                              .arg(beside)
                              .arg(placeOf(face.from), placeOf(face.to), name);
        }
    }
    faults.removeDuplicates();
    return faults;
}

QStringList drawnEdgeFaults(const Sheet& sheet) {
    QStringList faults;
    for (const Figure& figure : sheet.embeddedFigures())
        faults << lengthsOutOfOrderAsDrawn(figure) << linesByCorners(figure);
    return faults;
}

}  // namespace tickmark::typeset
