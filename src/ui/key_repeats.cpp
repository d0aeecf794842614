#include "ui/key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tickmark {
namespace {

// The most time between a release and a press that arrive together. Copies of key events that the
// accessibility bridge hands back after a screen reader has seen them carry no timestamp, so their arrival is
// all there is to go by; a finger lifted and put down again takes several times as long.
constexpr qint64 togetherWithin = 8;

}  // namespace

KeyRepeats::KeyRepeats(QObject* parent) : KeyRepeats(Clock(), parent) {}

KeyRepeats::KeyRepeats(Clock clock, QObject* parent) : QObject(parent), clock_(std::move(clock)) {
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.elapsed(); };
    }
}

bool KeyRepeats::repeatsTheRelease(const QKeyEvent& press) const {
    if (press.key() != releasedKey_) return false;
    if (press.timestamp() != 0 || releasedAt_ != 0) return press.timestamp() == releasedAt_;
    return clock_() - releaseArrived_ <= togetherWithin;
}

bool KeyRepeats::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* const key = static_cast<QKeyEvent*>(event);
    // A key that a program presses, with no scan code of a keyboard's, is taken as it comes.
    if (key->isAutoRepeat() || key->nativeScanCode() == 0) return false;
    if (key->type() == QEvent::KeyRelease) {
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
        releaseArrived_ = clock_();
        return false;
    }
    const bool repeat = repeatsTheRelease(*key);
    releasedKey_ = 0;  // a press answers only the release just before it
    if (!repeat) return false;

    QKeyEvent marked(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                     key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true, key->count(),
                     key->device());
    marked.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(target, &marked);
    key->setAccepted(marked.isAccepted());
    return true;
}

}  // namespace tickmark
