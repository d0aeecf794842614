#pragma once

#include <QFont>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>
#include <vector>

#include "ui/escape_key.h"
#include "ui/key_repeats.h"

namespace tickmark {

class Shell;

// The window that draws a shell's screens. It starts hidden.
class MainWindow {
public:
    // Throws std::runtime_error if the QML cannot be loaded.
    explicit MainWindow(Shell& shell);

    QQuickWindow& window() const { return *window_; }

private:
    QQmlEngine engine_;
    EscapeKey escapeKey_;
    KeyRepeats keyRepeats_;
    std::vector<QFont> openedFonts_;  // held, so that they stay open while the first screen is set
    std::unique_ptr<QQuickWindow> window_;
};

}  // namespace tickmark
