// Lines kept in short runs, each with a box round it, and filed by the squares of a coarse grid that their
// boxes cover, so that asking whether any of them strikes a small area looks closely only at the few pieces
// of line that come near it. A figure's labels ask that of every place that they try, and a curve or a grid
// has hundreds of pieces.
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
    struct Run {
        QRectF near;  // beyond which no piece of the run counts as crossing
        QPolygonF points;
    };
    struct Squares {
        int first;
        int last;
    };

    bool strikes(const Run& run, const QRectF& area) const;
    Squares across(qreal left, qreal right) const;
    Squares down(qreal top, qreal bottom) const;

    std::vector<Run> runs_;
    QPointF corner_;  // of the first square
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<int>> filed_;  // the runs in each square, row by row
};

}  // namespace tickmark::typeset
