#include "ui/typeset/stroke_index.h"

#include <algorithm>
#include <cmath>

#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {
namespace {

constexpr qsizetype piecesInARun = 8;
constexpr qreal square = 32;
// A piece of line counts as crossing an area that comes within a pixel of its ends' box; a little more
// keeps the run's box round every piece's, whatever the rounding.
constexpr qreal reach = 1.01;

int squareOf(qreal at, qreal corner, int count) {
    return static_cast<int>(std::clamp(std::floor((at - corner) / square), 0.0, count - 1.0));
}

}  // namespace

StrokeIndex::StrokeIndex(const std::vector<QPolygonF>& lines) {
    QRectF bounds;
    for (const QPolygonF& line : lines) {
        for (qsizetype first = 0; first + 1 < line.size(); first += piecesInARun) {
            const qsizetype last = std::min(first + piecesInARun, line.size() - 1);
            QPolygonF points(line.begin() + first, line.begin() + last + 1);
            const QRectF near = points.boundingRect().adjusted(-reach, -reach, reach, reach);
            bounds |= near;
            runs_.push_back({near, std::move(points)});
        }
    }
    if (runs_.empty()) return;
    corner_ = bounds.topLeft();
    columns_ = static_cast<int>(std::ceil(bounds.width() / square)) + 1;
    rows_ = static_cast<int>(std::ceil(bounds.height() / square)) + 1;
    filed_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int index = 0; index < static_cast<int>(runs_.size()); ++index) {
        const QRectF& near = runs_[static_cast<std::size_t>(index)].near;
        const Squares columns = across(near.left(), near.right());
        const Squares rows = down(near.top(), near.bottom());
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int column = columns.first; column <= columns.last; ++column)
                filed_[static_cast<std::size_t>(row * columns_ + column)].push_back(index);
        }
    }
}

bool StrokeIndex::strikes(const QRectF& area) const {
    if (runs_.empty()) return false;
    // An area given backwards, or with no width or height, is left to a look at every run.
    if (!area.isValid())
        return std::ranges::any_of(runs_, [&](const Run& run) { return strikes(run, area); });
    const Squares columns = across(area.left(), area.right());
    const Squares rows = down(area.top(), area.bottom());
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            for (const int index : filed_[static_cast<std::size_t>(row * columns_ + column)]) {
                const Run& run = runs_[static_cast<std::size_t>(index)];
                if (run.near.intersects(area) && strikes(run, area)) return true;
            }
        }
    }
    return false;
}

bool StrokeIndex::strikes(const Run& run, const QRectF& area) const {
    return std::ranges::adjacent_find(run.points, [&area](QPointF from, QPointF to) {
               return crosses({from, to}, area);
           }) != run.points.end();
}

StrokeIndex::Squares StrokeIndex::across(qreal left, qreal right) const {
    return {squareOf(left, corner_.x(), columns_), squareOf(right, corner_.x(), columns_)};
}

StrokeIndex::Squares StrokeIndex::down(qreal top, qreal bottom) const {
    return {squareOf(top, corner_.y(), rows_), squareOf(bottom, corner_.y(), rows_)};
}

}  // namespace tickmark::typeset
