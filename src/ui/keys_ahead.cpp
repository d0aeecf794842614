#include "ui/keys_ahead.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/stage.h"

namespace tickmark {

KeysAhead::KeysAhead(Stage& stage, QQuickWindow& window) : QObject(&window), stage_(stage), window_(window) {
    // Once the screen beneath has the keyboard back.
    connect(&stage, &Stage::changeEnded, this, &KeysAhead::pressKept, Qt::QueuedConnection);
}

bool KeysAhead::nothingTakes() const {
    // Behind the veil the keyboard stays with the scope that holds it and all above it, which takes no key,
    // or else with the words of the wait for what comes, which take none but Escape.
    const QQuickItem* const focused = window_.activeFocusItem();
    if (!focused || focused->property("takesKeyboard").toBool()) return true;
    for (const QQuickItem* each : focused->childItems()) {
        if (each->objectName() == "beneathveil") return true;
    }
    return false;
}

bool KeysAhead::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) return false;
    // Given the keyboard as it came, what came takes no key until it has been in sight for a moment.
    if (stage_.justArrived()) return true;
    if (key->isAutoRepeat() || !stage_.meantForWhatComes() || !nothingTakes()) return false;
    kept_.push_back({key->key(), key->modifiers(), key->text()});
    return true;
}

void KeysAhead::pressKept(bool returned) {
    const std::vector<Kept> kept = std::exchange(kept_, {});
    if (!returned || stage_.changing()) return;
    for (const Kept& each : kept) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent pressed(type, each.key, each.modifiers, each.text);
            QCoreApplication::sendEvent(&window_, &pressed);
        }
    }
}

}  // namespace tickmark
