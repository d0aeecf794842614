#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QKeyEvent;

namespace tickmark {

// A key held down is repeated by the window system as a release and a press at the same instant, and Qt marks
// few of those as repeats. This marks every one, so that a held Enter presses a button once and runs on to no
// button that follows it, while a held letter or arrow repeats as it always has.
class KeyRepeats : public QObject {
public:
    // Milliseconds on a steady clock, read as each key event arrives.
    using Clock = std::function<qint64()>;

    explicit KeyRepeats(QObject* parent = nullptr);
    KeyRepeats(Clock clock, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool repeatsTheRelease(const QKeyEvent& press) const;

    Clock clock_;
    QElapsedTimer elapsed_;
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
    qint64 releaseArrived_ = 0;
};

}  // namespace tickmark
