/*
 * Eases tweens forward by the time handed to advance(), running each end routine as its tween
 * ends. The FrameClock measures that time, wakes on started() and stops once the timeline is idle.
 */
#include "shell/timeline.h"

#include <QEasingCurve>
#include <algorithm>
#include <utility>

#include "shell/text.h"

namespace tickmark {

void Timeline::start(Tween tween) {
    stop(tween.owner);
    tween.apply(0);
    tweens_.push_back(std::move(tween));
    emit started();
}

void Timeline::stop(const void* owner) {
    std::erase_if(tweens_, [owner](const Tween& tween) { return tween.owner == owner; });
}

void Timeline::advance(Duration time) {
    static const QEasingCurve easing(QEasingCurve::InOutQuad);
    const auto remaining = [](const Tween& tween) { return tween.length - tween.elapsed; };

    // An end routine may start or stop any tween, so time moves from one ending to the next.
    while (!idle()) {
        const auto next = std::ranges::min_element(tweens_, {}, remaining);
        // Given 700 ms with 500 left on the nearest tween, this steps 500, ends that tween, and
        // leaves 200 for the next pass.
        const Duration step = std::min(time, remaining(*next));
        time -= step;
        now_ += step;
        for (Tween& tween : tweens_) {
            tween.elapsed += step;
            tween.apply(easing.valueForProgress(1.0 * tween.elapsed / tween.length));
        }
        if (next->elapsed < next->length) return;

        // Taken out and erased before it is called, since a routine that starts or stops a tween
        // would invalidate `next`.
        const Action finished = std::move(next->finished);
        tweens_.erase(next);
        if (finished) finished();
    }
}

FrameClock::FrameClock(Timeline& timeline) : timeline_(timeline) {
    connect(&timeline, &Timeline::started, this, [this] {
        // Restarting a running clock would lose the time since its last tick.
        if (state() == Running) return;
        clock_.start();
        lastTick_ = 0;
        start();
    });
}

void FrameClock::updateCurrentTime(int) {
    const qint64 now = clock_.elapsed();
    timeline_.advance(Duration(now - std::exchange(lastTick_, now)));
    if (!timeline_.idle()) return;
    qCDebug(trace, "at rest");
    stop();
}

}  // namespace tickmark
