/*
 * Runs an object's opacity or x on the shared timeline and decides which presses count. Fades and
 * slides go through animate(), instant changes through jump(). Each animation also starts a 400 ms
 * spell in which presses are dropped; one made later in the motion is held, and goes out when the
 * motion stops if the object is then enabled and at rest.
 */
#include "shell/scene.h"

#include <cmath>

namespace tickmark {

void SceneObject::setEnabled(bool enabled) {
    enabled_ = enabled;
    emit changed();
}

void SceneObject::setText(const QString& text) {
    text_ = text;
    emit changed();
}

void SceneObject::place(double x) {
    jump(x_, x);
}

void SceneObject::fadeIn(Duration length) {
    shown_ = true;
    animate(opacity_, 0, 1, length, {});
}

void SceneObject::fadeOut(Duration length, Action then) {
    // Caught at 0.4 on its way in, shown_ is true and the fade starts from 1; a second fadeOut()
    // caught at 0.3 goes on from 0.3.
    const double from = shown_ ? 1 : opacity_;
    shown_ = false;
    animate(opacity_, from, 0, length, std::move(then));
}

void SceneObject::slide(double from, double to, Duration length) {
    animate(x_, from, to, length, {});
}

void SceneObject::appear(Duration length) {
    fadeIn(length);
    setEnabled(true);
}

void SceneObject::vanish(Duration length) {
    fadeOut(length);
    setEnabled(false);
}

void SceneObject::show() {
    shown_ = true;
    jump(opacity_, 1);
    setEnabled(true);
}

void SceneObject::hide() {
    shown_ = false;
    jump(opacity_, 0);
    setEnabled(false);
}

void SceneObject::flash() {
    constexpr Duration stay{2500};
    setEnabled(false);
    shown_ = true;
    // The middle step runs from 1 to 1, so that its 2500 ms hold the object in sight.
    animate(opacity_, 0, 1, quick, [this] { animate(opacity_, 1, 1, stay, [this] { fadeOut(slow); }); });
}

void SceneObject::press() {
    if (!enabled_) return;
    if (!moving_) return emit pressed();
    if (!unseen_) pressHeld_ = true;  // a second press meanwhile is the same one
}

void SceneObject::animate(double& value, double from, double to, Duration length, Action then) {
    const auto apply = [this, &value, from, to](double progress) {
        value = std::lerp(from, to, progress);
        moving_ = progress < 1;
        emit moved();
    };
    const auto stopped = [this, then = std::move(then)] {
        // This goes first: if it starts another animation, animate() clears pressHeld_, and the
        // held press is dropped.
        if (then) then();
        if (std::exchange(pressHeld_, false) && enabled_ && !moving_) emit pressed();
    };
    pressHeld_ = false;
    unseenFor(sightOfIt);
    timeline_.start({this, length, apply, stopped});
}

void SceneObject::unseenFor(Duration length) {
    timeline_.stop(&unseen_);
    unseen_ = length > Duration::zero();
    if (!unseen_) return;
    // The key is &unseen_ rather than this, so that the spell runs beside the animation.
    timeline_.start({&unseen_, length, [](double) {},
                     [this] {
                         unseen_ = false;
                         emit moved();
                     }});
}

void SceneObject::jump(double& value, double to) {
    // Fades and slides share this key, so place() halts a fade as well.
    timeline_.stop(this);
    timeline_.stop(&unseen_);
    value = to;
    moving_ = false;
    unseen_ = false;
    pressHeld_ = false;
    emit moved();
}

}  // namespace tickmark
