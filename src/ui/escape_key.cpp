#include "ui/escape_key.h"

#include <QKeyEvent>
#include <utility>

namespace tickmark {

bool EscapeKey::eventFilter(QObject*, QEvent* event) {
    // A key that comes up while another window has the keyboard is never heard to.
    if (event->type() == QEvent::FocusOut) down_ = false;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape) return false;
    if (key->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat()) down_ = false;
    } else if (!key->isAutoRepeat() && !std::exchange(down_, true)) {
        escape_();
    }
    return true;
}

}  // namespace tickmark
