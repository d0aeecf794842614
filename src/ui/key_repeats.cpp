#include "ui/key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tickmark {

bool KeyRepeats::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* const key = static_cast<QKeyEvent*>(event);
    // A key that a program presses, with no scan code of a keyboard's, is taken as it comes.
    if (key->isAutoRepeat() || key->nativeScanCode() == 0) return false;
    if (key->type() == QEvent::KeyRelease) {
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
        return false;
    }
    if (key->key() != releasedKey_ || key->timestamp() != releasedAt_) return false;

    QKeyEvent repeat(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true, key->count(),
                     key->device());
    repeat.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(target, &repeat);
    key->setAccepted(repeat.isAccepted());
    return true;
}

}  // namespace tickmark
