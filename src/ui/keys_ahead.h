#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QQuickWindow;

namespace tickmark {

class Stage;

// Keeps each key pressed behind the veil while one screen gives way to the next, where nothing takes it,
// once the student has watched the change long enough to mean it for what comes, and presses it there as it
// arrives, in order. A change that ends with the error panel, or on the screen that was there, drops them:
// they were meant for a screen that did not come.
class KeysAhead : public QObject {
public:
    KeysAhead(Stage& stage, QQuickWindow& window);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    struct Kept {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    bool nothingTakes() const;
    void pressKept(bool arrived);

    Stage& stage_;
    QQuickWindow& window_;
    std::vector<Kept> kept_;
};

}  // namespace tickmark
