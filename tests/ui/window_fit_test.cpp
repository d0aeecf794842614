/*
 * Checks that fitWindow() keeps a window and its frame inside a screen's available area, in a 3 to
 * 2 shape and no wider than 960. One test runs over small and offset screens; the other pins exact
 * numbers on a large one.
 */
#include "ui/window_fit.h"

#include <gtest/gtest.h>

namespace tickmark {
namespace {

// Screens' available areas in the pixels that Qt counts, after any scale factor.
struct Screen {
    const char* name;
    QRect available;
};

class Fit : public testing::TestWithParam<Screen> {};

TEST_P(Fit, TheWindowAndItsFrameLieOnTheScreenInTheStagesShape) {
    const QRect available = GetParam().available;
    const WindowFit fit = fitWindow(available);
    // The frame adds frameWidth / 2 at the left, right and bottom, and the rest of frameHeight on
    // top.
    const QRect framed =
        fit.geometry.adjusted(-frameWidth / 2, frameWidth / 2 - frameHeight, frameWidth / 2, frameWidth / 2);
    EXPECT_TRUE(available.contains(framed))
        << framed.x() << ',' << framed.y() << ' ' << framed.width() << 'x' << framed.height();
    // One pixel of rounding in the height moves the right-hand side by 3, hence the tolerance.
    EXPECT_NEAR(fit.geometry.width() * 2, fit.geometry.height() * 3, 3);
    EXPECT_LE(fit.geometry.width(), 960);
    // On the screen 683 wide a fixed minimum of 720 could not fit, so the minimum has to shrink as
    // well.
    EXPECT_LE(fit.minimum.width(), fit.geometry.width());
    EXPECT_LE(fit.minimum.height(), fit.geometry.height());
}

INSTANTIATE_TEST_SUITE_P(Screens, Fit,
                         testing::Values(Screen{"Small", {0, 0, 1024, 600}},
                                         // 1366 x 768 at a scale of 1.25, with a panel along the top
                                         Screen{"Laptop", {0, 26, 1093, 588}},
                                         Screen{"DoubledFullHd", {0, 0, 960, 540}},
                                         Screen{"DoubledLaptop", {0, 0, 683, 384}},
                                         Screen{"Second", {1920, 0, 1280, 800}}),
                         [](const auto& info) { return info.param.name; });

TEST(Fit, OnALargeScreenTheStageKeepsItsOwnSizeInTheMiddle) {
    const WindowFit fit = fitWindow({0, 0, 1920, 1080});
    EXPECT_EQ(fit.geometry.size(), QSize(960, 640));
    // QRect counts its right edge as left + width - 1, so a window from 480 to 1439 has its centre
    // at 1919 / 2, cut down to 959.
    EXPECT_EQ(fit.geometry.center().x(), 959);
    EXPECT_EQ(fit.minimum, QSize(720, 480));
}

}  // namespace
}  // namespace tickmark
