// The application's only notion of time. A FrameClock advances it in step with the display; tests do so by
// hand.
#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <vector>

namespace tickmark {

using Action = std::function<void()>;
using Duration = std::chrono::milliseconds;

constexpr Duration quick{500};
constexpr Duration slow{1000};

class Timeline : public QObject {
    Q_OBJECT

public:
    struct Tween {
        const void* owner;
        Duration length;
        std::function<void(double)> apply;  // given the eased progress, from 0 to 1
        Action finished;
        Duration elapsed{};
    };

    // Replaces the owner's running tween, whose end routine then never runs.
    void start(Tween tween);
    void stop(const void* owner);
    void advance(Duration time);
    bool idle() const { return tweens_.empty(); }
    // How far it has advanced while anything moved, which every change on screen does from its start.
    Duration now() const { return now_; }

signals:
    void started();

private:
    std::vector<Tween> tweens_;
    Duration now_{};
};

// Feeds a timeline with real time, and sleeps while nothing moves.
class FrameClock : public QAbstractAnimation {
public:
    explicit FrameClock(Timeline& timeline);
    int duration() const override { return -1; }

private:
    void updateCurrentTime(int) override;

    Timeline& timeline_;
    // Qt's own animation time counts frames, which would stretch the fades on a slow display.
    QElapsedTimer clock_;
    qint64 lastTick_ = 0;
};

}  // namespace tickmark
