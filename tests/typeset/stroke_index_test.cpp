// The index that a figure's labels ask whether a place is clear by finds just what a look at every piece of
// every line finds, wherever the place stands among the index's squares.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "ui/typeset/audit/geometry.h"
#include "ui/typeset/stroke_index.h"

namespace tickmark::typeset {
namespace {

TEST(StrokeIndex, FindsALineThatCrossesAPlaceAndNoOther) {
    const StrokeIndex ruling({{{0, 100}, {300, 100}}});
    struct Case {
        const char* what;
        QRectF area;
        bool struck;
    };
    const std::vector<Case> cases{
        {"across its middle", {140, 95, 20, 10}, true},
        {"a little above it", {140, 90, 20, 9.5}, false},
        {"resting on it", {140, 90, 20, 10}, true},
        {"over its end", {295, 95, 20, 10}, true},
        {"just past its end", {300.5, 95, 20, 10}, false},
        {"far beyond every square", {900, 95, 20, 10}, false},
        {"given backwards across it", {160, 105, -20, -10}, true},
    };
    for (const Case& each : cases) EXPECT_EQ(ruling.strikes(each.area), each.struck) << each.what;
    EXPECT_FALSE(StrokeIndex({}).strikes({0, 0, 10, 10}));
    EXPECT_FALSE(StrokeIndex({{{5, 5}}}).strikes({0, 0, 10, 10})) << "a single point is no line";
}

// A curve of many short pieces that runs across many squares, a closed mark, upright and slanting lines, and
// places of many sizes, flat ones among them, at every few pixels across the figure and beyond it.
TEST(StrokeIndex, AgreesWithEveryPieceLookedAtInTurn) {
    QPolygonF curve;
    for (int step = 0; step <= 240; ++step) curve << QPointF(step * 1.5, 150 + 90 * std::sin(step / 19.0));
    QPolygonF dot;
    for (int step = 0; step <= 8; ++step)
        dot << QPointF(200 + 3 * std::cos(step * M_PI / 4), 60 + 3 * std::sin(step * M_PI / 4));
    // A line that runs far off the figure, and one with an end at no finite place.
    const qreal endless = std::numeric_limits<qreal>::infinity();
    const std::vector<QPolygonF> lines{curve,
                                       dot,
                                       {{180, -20}, {180, 320}},
                                       {{-10, 300}, {370, -10}},
                                       {{-1e7, 30}, {1e7, 35}},
                                       {{90, 200}, {90, endless}}};
    const StrokeIndex index(lines);

    int struck = 0, clear = 0;
    for (const QSizeF size : {QSizeF(14, 11), QSizeF(3, 40), QSizeF(0, 12), QSizeF(25, 0)}) {
        for (qreal x = -40; x < 400; x += 3.7) {
            for (qreal y = -40; y < 340; y += 2.9) {
                const QRectF area({x, y}, size);
                const bool expected = isStruck(area, lines);
                ASSERT_EQ(index.strikes(area), expected) << x << ", " << y << " by " << size.width();
                ++(expected ? struck : clear);
            }
        }
    }
    EXPECT_GT(struck, 1000);
    EXPECT_GT(clear, 1000);
}

}  // namespace
}  // namespace tickmark::typeset
