#include "ui/typeset/stroke_index.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "ui/typeset/audit/geometry.h"

namespace tickmark::typeset {
namespace {

// A piece of line counts as crossing an area that comes within a pixel of the box round its ends; a little
// more keeps the piece's own box round that one, whatever the rounding.
constexpr qreal reach = 1.01;
// Squares of a figure's size hold a few pieces each; a line that runs far off the page makes them larger
// rather than many.
constexpr qreal smallestSquare = 32;
constexpr int mostSquaresAcross = 64;

bool isFinite(qreal left, qreal top, qreal right, qreal bottom) {
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
}

}  // namespace

StrokeIndex::StrokeIndex(const std::vector<QPolygonF>& lines) {
    QRectF bounds;
    for (const QPolygonF& line : lines) {
        for (qsizetype index = 1; index < line.size(); ++index) {
            const QPointF from = line[index - 1], to = line[index];
            const Piece piece{.from = from,
                              .to = to,
                              .left = std::min(from.x(), to.x()) - reach,
                              .top = std::min(from.y(), to.y()) - reach,
                              .right = std::max(from.x(), to.x()) + reach,
                              .bottom = std::max(from.y(), to.y()) + reach};
            if (isFinite(piece.left, piece.top, piece.right, piece.bottom)) {
                bounds |= QRectF(QPointF(piece.left, piece.top), QPointF(piece.right, piece.bottom));
            } else {
                unfiled_.push_back(static_cast<int>(pieces_.size()));
            }
            pieces_.push_back(piece);
        }
    }
    if (bounds.isNull()) return;
    corner_ = bounds.topLeft();
    square_ = std::max(smallestSquare, std::max(bounds.width(), bounds.height()) / mostSquaresAcross);
    columns_ = static_cast<int>(std::ceil(bounds.width() / square_)) + 1;
    rows_ = static_cast<int>(std::ceil(bounds.height() / square_)) + 1;
    filed_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int index = 0; index < static_cast<int>(pieces_.size()); ++index) {
        Piece& piece = pieces_[static_cast<std::size_t>(index)];
        if (!isFinite(piece.left, piece.top, piece.right, piece.bottom)) continue;
        const Squares columns = across(piece.left, piece.right);
        const Squares rows = down(piece.top, piece.bottom);
        piece.firstColumn = columns.first;
        piece.firstRow = rows.first;
        for (int row = rows.first; row <= rows.last; ++row) {
            for (int column = columns.first; column <= columns.last; ++column)
                filed_[static_cast<std::size_t>(row * columns_ + column)].push_back(index);
        }
    }
}

bool StrokeIndex::strikes(const QRectF& area) const {
    const auto crossing = [&area](const Piece& piece) { return crosses({piece.from, piece.to}, area); };
    // An area given backwards, or with no width or height, is left to a look at every piece, and so is a
    // piece that runs off to no end.
    if (!area.isValid() || !isFinite(area.left(), area.top(), area.right(), area.bottom()))
        return std::ranges::any_of(pieces_, crossing);
    const auto unfiledCrossing = [&](int index) {
        return crossing(pieces_[static_cast<std::size_t>(index)]);
    };
    if (std::ranges::any_of(unfiled_, unfiledCrossing)) return true;
    if (filed_.empty()) return false;
    const qreal left = area.left(), top = area.top(), right = area.right(), bottom = area.bottom();
    const Squares columns = across(left, right);
    const Squares rows = down(top, bottom);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            for (const int index : filed_[static_cast<std::size_t>(row * columns_ + column)]) {
                const Piece& piece = pieces_[static_cast<std::size_t>(index)];
                if (piece.right <= left || right <= piece.left || piece.bottom <= top || bottom <= piece.top)
                    continue;
                // A piece filed in several of the squares looked in is looked at only in the first of them.
                if (column != std::max(piece.firstColumn, columns.first) ||
                    row != std::max(piece.firstRow, rows.first))
                    continue;
                // One that starts inside the area crosses it, whichever way it goes.
                if (area.contains(piece.from) || crossing(piece)) return true;
            }
        }
    }
    return false;
}

int StrokeIndex::squareOf(qreal at, qreal corner, int count) const {
    const qreal squares = (at - corner) / square_;
    if (!(squares > 0)) return 0;
    return squares >= count ? count - 1 : static_cast<int>(squares);
}

}  // namespace tickmark::typeset
