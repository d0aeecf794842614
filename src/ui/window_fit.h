// Where the main window opens, so that all of it, frame and all, lies on the screen.
#pragma once

#include <QRect>

class QWindow;

namespace tickmark {

// The room that a window manager's frame may take beyond the window itself.
constexpr int frameWidth = 16;
constexpr int frameHeight = 48;

struct WindowFit {
    QRect geometry;  // of the window within its frame
    QSize minimum;
};

// As large as the stage, or less where the screen's available area is smaller, and always of the stage's
// shape.
WindowFit fitWindow(const QRect& available);

// Sizes and places the window on its screen.
void fitToScreen(QWindow& window);

}  // namespace tickmark
