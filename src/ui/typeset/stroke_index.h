// Lines kept as their pieces, each filed by the squares of a coarse grid that the box round it covers, so
// that asking whether any of them strikes a small area looks closely only at the few pieces that come near
// it. A figure's labels ask that of every place that they try, and a curve or a grid has hundreds of pieces.
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace tickmark::typeset {

class StrokeIndex {
public:
    explicit StrokeIndex(const std::vector<QPolygonF>& lines);

    // Whether any piece of any of the lines crosses the area, just as isStruck finds.
    bool strikes(const QRectF& area) const;

private:
    // A straight piece, the box beyond which it never counts as crossing, and the first square it is filed
    // in.
    struct Piece {
        QPointF from;
        QPointF to;
        qreal left, top, right, bottom;
        int firstColumn = 0;
        int firstRow = 0;
    };
    struct Squares {
        int first;
        int last;
    };

    int squareOf(qreal at, qreal corner, int count) const;
    int column(qreal x) const { return squareOf(x, corner_.x(), columns_); }
    int row(qreal y) const { return squareOf(y, corner_.y(), rows_); }
    Squares across(qreal left, qreal right) const { return {column(left), column(right)}; }
    Squares down(qreal top, qreal bottom) const { return {row(top), row(bottom)}; }

    std::vector<Piece> pieces_;
    std::vector<int> unfiled_;  // pieces with an end at no finite place, looked at for every area
    QPointF corner_;            // of the first square
    qreal square_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<int>> filed_;  // the pieces in each square, row by row
};

}  // namespace tickmark::typeset
