#pragma once

#include <map>

#include "shell/shell.h"

namespace tickmark {

// Only what the window knows of why a request has no answer: one that was sent may have arrived, whatever
// became of its answer. The error panel's heading and the words that open its advice, and the message line of
// a form, each of which fits it and says whether trying again is safe.
struct TroubleWords {
    QString heading;
    QString cause;
    QString line;
};
TroubleWords wordsFor(Trouble trouble);

// The controller of one visit to one screen. Its bindings and requests end the moment it starts to leave.
class Screen : public Scene {
    Q_OBJECT
    Q_PROPERTY(QString view MEMBER view_ CONSTANT)
    Q_PROPERTY(QString overlay MEMBER overlay_ CONSTANT)
    Q_PROPERTY(int unit MEMBER unit_ CONSTANT)
    Q_PROPERTY(QObject* stage READ stageObject CONSTANT)

public:
    struct Look {
        QString view;     // the QML file that draws the screen
        QString overlay;  // the one for its panels above the veil, if any
        int unit = 0;     // whose accent colour it wears
    };

    Screen(Shell& owner, Look look);

    Shell& shell;
    Stage& stage;
    SCENE_OBJECT(panel);  // all that the screen shows beneath the veil

    // Posts the fields with the student's identity, if there is one. Until the reply comes, Escape ends the
    // wait as if the connection had been lost.
    void request(const QString& endpoint, Form fields, ReplyHandler handler);
    // Shows the error panel for a request that has no answer, saying first what the window knows of why.
    // Its main button leads on to the action, or to the login screen if the login has expired; beyond the
    // main menu, its second button leads there.
    void fail(const Reply& reply, Problem problem, Action dismissed = {});
    // Ends the screen's bindings and drops its outstanding replies.
    void release();

protected:
    void bind(SceneObject& button, Action handler);
    void arrive(Duration length = slow);
    void leave(int target, Duration length = slow);
    // Leaves with the title and the shared buttons.
    void leaveWithControls(int target);

private:
    QObject* stageObject() const { return &stage; }
    void answer(int request, const Reply& reply);
    void stopWaiting();

    QString view_;
    QString overlay_;
    int unit_;
    std::unique_ptr<QObject> bindings_ = std::make_unique<QObject>();
    std::map<int, ReplyHandler> pending_;  // by number, in the order sent
    int requests_ = 0;
};

}  // namespace tickmark
