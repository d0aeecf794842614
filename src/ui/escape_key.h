#pragma once

#include <QObject>
#include <functional>

namespace tickmark {

// Hands every press of Escape to one owner, which decides what it closes, whichever control has the
// keyboard or if none has. A key held down closes one thing, as a tap does, and so does a press that the
// window is handed twice before the key comes up.
class EscapeKey : public QObject {
public:
    EscapeKey(std::function<void()> escape, QObject* parent = nullptr)
        : QObject(parent), escape_(std::move(escape)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    std::function<void()> escape_;
    bool down_ = false;
};

}  // namespace tickmark
