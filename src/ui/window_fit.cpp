#include "ui/window_fit.h"

#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/theme.h"

namespace tickmark {
namespace {

// Below this share of the stage the text grows hard to read, so the window shrinks no further if it need not.
constexpr double smallestShare = 0.75;

QSize stageSized(double share) {
    return (Theme::stage.size() * share).toSize();
}

}  // namespace

WindowFit fitWindow(const QRect& available) {
    const QSize room = available.size() - QSize(frameWidth, frameHeight);
    const double share = std::clamp(
        std::min(room.width() / Theme::stage.width(), room.height() / Theme::stage.height()), 0.1, 1.0);
    const QSize size = stageSized(share);
    const QPoint corner(
        (available.width() - size.width()) / 2,
        (available.height() - frameHeight - size.height()) / 2 + frameHeight - frameWidth / 2);
    return {QRect(available.topLeft() + corner, size), stageSized(std::min(share, smallestShare))};
}

void fitToScreen(QWindow& window) {
    const WindowFit fit = fitWindow(window.screen()->availableGeometry());
    window.setMinimumSize(fit.minimum);
    window.setGeometry(fit.geometry);
}

}  // namespace tickmark
