#pragma once

#include <QObject>

namespace tickmark {

// A key held down is repeated by the window system as a release and a press at the same instant, and Qt marks
// few of those as repeats. This marks every one, so that a held Enter presses a button once and runs on to no
// button that follows it, while a held letter or arrow repeats as it always has.
class KeyRepeats : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

}  // namespace tickmark
