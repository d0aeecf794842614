#include "shell/stage.h"

#include <utility>

namespace tickmark {
namespace {

constexpr double offeredX = 692;
constexpr double parkedX = 1000;
// How long a wait goes on before its words say how to end it.
constexpr Duration patience{3000};

}  // namespace

void SlidingButton::offer() {
    show();
    slide(parkedX, offeredX, slow);
}

void SlidingButton::withdraw(Duration length) {
    setEnabled(false);
    slide(x(), parkedX, length);
}

void SlidingButton::park() {
    hide();
    place(parkedX);
}

Stage::Stage(Timeline& timeline) : Scene(timeline) {
    connect(&errorMessage, &SceneObject::pressed, this, &Stage::dismissError);
    connect(&errorToMenu, &SceneObject::pressed, this, &Stage::leaveErrorForMenu);
    clear();
}

void Stage::raiseVeil(Duration length) {
    if (!fadedBackground.shown() || !fadedBackground.enabled()) fadedBackground.appear(length);
}

void Stage::liftVeil(Duration length) {
    fadedBackground.vanish(length);
}

void Stage::showTitle(const QString& text) {
    title.setText(text);
    title.fadeIn(slow);
}

void Stage::keepFrame(const QString& newTitle) {
    if (!title.shown()) showTitle(newTitle);
    if (!backToMenu.shown()) backToMenu.appear();
}

void Stage::showError(Problem problem, Action dismissed, Action toMenu) {
    // What comes is the panel, which a press made before it came was not meant for.
    forgetChange();
    problem_ = std::move(problem);
    errorDismissed_ = std::move(dismissed);
    errorToMenu_ = std::move(toMenu);
    emit errorShown();
    for (SceneObject* bar : {&loadingBar, &loadingBar2}) bar->fadeOut(quick);
    raiseVeil();
    errorMessage.appear();
    errorToMenu.setEnabled(static_cast<bool>(errorToMenu_));
}

void Stage::awaitReply(const QString& what, Duration fade) {
    if (loadingBar2.shown()) return;
    loadingBar2.setText(what);
    loadingBar2.fadeIn(fade);
}

void Stage::confirm(const QString& what) {
    notice.setText(what);
    notice.flash();
    // The veil catches presses until it has gone, so that a second press of the button that sent lands on
    // nothing, rather than on the one that opened the dialog, which has the keyboard back.
    fadedBackground.fadeOut(slow, [this] { fadedBackground.setEnabled(false); });
}

void Stage::escapeError() {
    const bool wayOut = errorToMenu_ && !problem_.menuLosesWork;
    (wayOut ? errorToMenu : errorMessage).press();
}

void Stage::beginWait(Action stop) {
    const bool began = !waiting();
    stopWaiting_ = std::move(stop);
    if (!began) return;
    timeline().start({&stopWaiting_, patience, [](double) {},
                      [this] {
                          waitedLong_ = true;
                          emit waitChanged();
                      }});
    // As long as the words of a wait take to fade in.
    timeline().start({&waitInSight_, quick, [](double) {},
                      [this] {
                          waitInSight_ = true;
                          emit waitChanged();
                      }});
    emit waitChanged();
}

void Stage::endWait() {
    timeline().stop(&stopWaiting_);
    timeline().stop(&waitInSight_);
    if (!waiting()) return;
    stopWaiting_ = {};
    waitedLong_ = false;
    waitInSight_ = false;
    emit waitChanged();
}

void Stage::stopWaiting() {
    if (const Action stop = stopWaiting_) stop();
}

QString Stage::waitHint() const {
    return waitedLong_ ? "Press Escape to stop waiting" : "";
}

void Stage::leaveErrorForMenu() {
    errorToMenu.setEnabled(false);
    errorDismissed_ = {};
    hideLoadingBars();
    errorMessage.vanish();
    if (const Action toMenu = std::exchange(errorToMenu_, {})) toMenu();
}

void Stage::dismissError() {
    errorToMenu.setEnabled(false);
    errorToMenu_ = {};
    hideLoadingBars();
    errorMessage.vanish();
    // Back to the screen beneath, unless the way on leads to another.
    beginReturn();
    fadedBackground.fadeOut(slow, [this] {
        fadedBackground.setEnabled(false);
        if (const Action dismissed = std::exchange(errorDismissed_, {})) dismissed();
        // Back on the screen that was there, which the student has watched coming back.
        if (!fadedBackground.enabled()) endChangeHere();
    });
}

void Stage::beginChange() {
    returning_ = false;
    if (changing_) return;
    changing_ = true;
    changeBegan_ = timeline().now();
}

void Stage::beginReturn() {
    if (changing_) return;
    beginChange();
    returning_ = true;
}

bool Stage::meantForWhatComes() const {
    return changing_ && returning_ && timeline().now() - changeBegan_ >= sightOfIt;
}

bool Stage::justArrived() const {
    return arrived_ && timeline().now() - *arrived_ < sightOfIt;
}

void Stage::endChange() {
    // What comes was not in sight, so it counts from its own arrival, as a dialog that opens at once does.
    arrived_ = timeline().now();
    endChangeAs(false);
}

void Stage::endChangeHere() {
    endChangeAs(returning_);
}

void Stage::forgetChange() {
    endChangeAs(false);
}

void Stage::endChangeAs(bool returned) {
    if (!std::exchange(changing_, false)) return;
    returning_ = false;
    emit changeEnded(returned);
}

void Stage::fadeControls(Duration length) {
    for (SceneObject* control : {&title, &backToMenu, &usefulNotes, &summary}) control->vanish(length);
    begin.withdraw(length);
    checkNSave.withdraw(length);
}

void Stage::clear() {
    hideControls();
    hideLoadingBars();
}

void Stage::awaitFetch() {
    hideControls();
    loadingBar.hide();
    awaitReply();
    raiseVeil(quick);
}

void Stage::hideControls() {
    for (SceneObject* control : {&title, &backToMenu, &usefulNotes, &summary}) control->hide();
    begin.park();
    checkNSave.park();
}

void Stage::hideLoadingBars() {
    loadingBar.hide();
    loadingBar2.hide();
}

}  // namespace tickmark
