/*
 * Carries a screen's requests, failures and departure. A request waits in pending_ under its
 * number until answer() takes it out, whether the reply came or the user gave up. The bindings_
 * object marks the visit as live: button handlers hang on it, and callbacks handed to the web
 * client and the stage check it before touching the screen. leave() releases all that first, then
 * fades the panel and moves on.
 */
#include "shell/screen.h"

#include <QPointer>

namespace tickmark {

TroubleWords wordsFor(Trouble trouble) {
    switch (trouble) {
        case Trouble::Unreachable:
            return {"Connection problem", "The server could not be reached. Check your internet connection.",
                    "Unable to connect to server. Check internet connection."};
        case Trouble::Unanswered:
            return {"Connection problem", "The connection ended before the server answered.",
                    "The connection was lost. Try again: it is safe."};
        case Trouble::TimedOut:
            return {"No answer in time", "The server did not answer in time.",
                    "The server did not answer in time. Try again: it is safe."};
        case Trouble::GivenUp:
            return {"No answer yet", "You stopped waiting before the server answered.",
                    "You stopped waiting for an answer. Try again: it is safe."};
        case Trouble::Failed:
            return {"Server problem", "The server could not do that just now.",
                    "The server could not do that just now. Try again soon."};
        case Trouble::None: break;
    }
    // Trouble::None comes here too: a reply arrived, but the caller could make nothing of it.
    return {"Server problem", "The server's answer could not be read.",
            "The server could not do that just now. Try again soon."};
}

Screen::Screen(Shell& owner, Look look)
    : Scene(owner.environment.timeline),
      shell(owner),
      stage(owner.stage),
      view_(std::move(look.view)),
      overlay_(std::move(look.overlay)),
      unit_(look.unit) {}

void Screen::request(const QString& endpoint, Form fields, ReplyHandler handler) {
    if (shell.student) {
        fields["gamerid"] = QString::number(shell.student->id);
        fields["school"] = QString::number(shell.student->school);
    }
    const int number = ++requests_;
    pending_[number] = std::move(handler);
    // Null once release() has run or the screen is gone, so a late callback tests this before it
    // uses the captured this.
    const auto wanted = QPointer(bindings_.get());
    // The stage keeps one stop action, and a newer request replaces it; that loses nothing, as
    // stopWaiting() gives up all pending requests.
    stage.beginWait([this, wanted] {
        if (wanted) stopWaiting();
    });
    shell.environment.web.post(endpoint, fields, [this, wanted, number](const Reply& reply) {
        if (wanted) answer(number, reply);
    });
}

void Screen::answer(int request, const Reply& reply) {
    const auto found = pending_.find(request);
    if (found == pending_.end()) return;  // given up on
    const ReplyHandler handler = std::move(found->second);
    // Taken out before the handler runs, so that a real reply after a given-up one finds nothing.
    // With two requests pending, the wait ends at the second answer, and before its handler, which
    // may begin a new wait.
    pending_.erase(found);
    if (pending_.empty()) stage.endWait();
    if (reply.keepLogin) reply.keepLogin();
    handler(reply);
}

void Screen::stopWaiting() {
    // The numbers are copied first because answer() erases from pending_ and a handler may add to
    // it. A request added meanwhile is not given up.
    std::vector<int> given;
    for (const auto& [request, handler] : pending_) given.push_back(request);
    for (const int request : given) answer(request, {.trouble = Trouble::GivenUp});
}

void Screen::fail(const Reply& reply, Problem problem, Action dismissed) {
    Action toMenu;
    const TroubleWords words = wordsFor(reply.trouble);
    if (problem.heading.isEmpty()) problem.heading = words.heading;
    problem.advice = words.cause + " " + problem.advice;
    // An expired login replaces the caller's words and action alike, and offers no way to the
    // menu.
    if (reply.loginExpired) {
        problem = {"Please log in again", "Your login has ended. The marks you have already saved are safe.",
                   "Log in again"};
        dismissed = [this] { shell.goTo(screens::login); };
    } else if (shell.screenNumber() != screens::mainMenu) {
        toMenu = [this] { leaveWithControls(screens::mainMenu); };
    }
    const auto whileHere = [wanted = QPointer(bindings_.get())](Action action) -> Action {
        // An empty action must stay empty: the stage offers the menu button whenever it is given a
        // non-empty one.
        if (!action) return {};
        return [wanted, action] {
            if (wanted) action();
        };
    };
    stage.showError(problem, whileHere(dismissed), whileHere(toMenu));
}

void Screen::release() {
    // Destroying the context object disconnects the handlers made by bind() and clears the
    // QPointers that guard the callbacks. A second call, as when goTo() follows leave(), finds
    // nothing left to end.
    bindings_.reset();
    pending_.clear();
    stage.endWait();
}

void Screen::bind(SceneObject& button, Action handler) {
    connect(&button, &SceneObject::pressed, bindings_.get(), std::move(handler));
}

void Screen::arrive(Duration length) {
    panel.appear(length);
    stage.liftVeil(length);
    stage.endChange();
}

void Screen::leave(int target, Duration length) {
    release();
    stage.beginChange();
    stage.raiseVeil(length);
    // The screen must outlive its release until this fade ends, since the fade's last step is what
    // calls goTo().
    panel.fadeOut(length, [this, target] { shell.goTo(target); });
}

void Screen::leaveWithControls(int target) {
    stage.fadeControls(slow);
    leave(target);
}

}  // namespace tickmark
