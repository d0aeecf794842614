#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QQuickWindow;

namespace tickmark {

class Stage;

// Takes from the keyboard what was pressed at the sight of nothing that could take it. A key pressed behind
// the veil as one screen gives way to another, or as a dialog is fetched, is dropped, and so is one pressed
// within sightOfIt of what came taking the keyboard: it was meant for what had it before, which is gone. The
// one screen in sight behind the veil is the one beneath the error panel's, as it lifts: a key pressed there,
// once the student has watched it long enough to mean it, is kept, and pressed on that screen as the veil
// has gone, in order, unless the way on leads elsewhere or brings the error panel back.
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
    void pressKept(bool returned);

    Stage& stage_;
    QQuickWindow& window_;
    std::vector<Kept> kept_;
};

}  // namespace tickmark
