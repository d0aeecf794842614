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

}  // namespace

StrokeIndex::StrokeIndex(const std::vector<QPolygonF>& lines) {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    for (const QPolygonF& line : lines) {
        for (qsizetype index = 1; index < line.size(); ++index) {
            const QPointF from = line[index - 1], to = line[index];
            const Piece piece{.from = from,
                              .to = to,
                              .left = std::min(from.x(), to.x()) - reach,
                              .top = std::min(from.y(), to.y()) - reach,
                              .right = std::max(from.x(), to.x()) + reach,
                              .bottom = std::max(from.y(), to.y()) + reach};
            left = pieces_.empty() ? piece.left : std::min(left, piece.left);
            top = pieces_.empty() ? piece.top : std::min(top, piece.top);
            right = pieces_.empty() ? piece.right : std::max(right, piece.right);
            bottom = pieces_.empty() ? piece.bottom : std::max(bottom, piece.bottom);
            pieces_.push_back(piece);
        }
    }
    if (pieces_.empty()) return;
    corner_ = {left, top};
    columns_ = static_cast<int>(std::ceil((right - left) / square)) + 1;
    rows_ = static_cast<int>(std::ceil((bottom - top) / square)) + 1;
    filed_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int index = 0; index < static_cast<int>(pieces_.size()); ++index) {
        Piece& piece = pieces_[static_cast<std::size_t>(index)];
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
    // An area given backwards, or with no width or height, is left to a look at every piece.
    if (!area.isValid()) return std::ranges::any_of(pieces_, crossing);
    if (pieces_.empty()) return false;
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

int StrokeIndex::squareOf(qreal at, qreal corner, int count) {
    const qreal squares = (at - corner) / square;
    if (!(squares > 0)) return 0;
    return squares >= count ? count - 1 : static_cast<int>(squares);
}

}  // namespace tickmark::typeset
