// The panels and buttons that all screens share.
#pragma once

#include "shell/scene.h"

namespace tickmark {

// The main button of a unit's screens, which slides in from beyond the right edge.
class SlidingButton : public SceneObject {
public:
    using SceneObject::SceneObject;

    void offer();
    void withdraw(Duration length = slow);
    void park();
};

// What the moving bar says while it waits.
constexpr auto fetchingProgress = "Fetching your progress";
constexpr auto fetchingMarks = "Fetching your marks";

// What the error panel says. Its main button dismisses it, and says what that does.
struct Problem {
    QString heading;  // if empty, what became of the request
    QString advice;   // for a request, after what the window knows of why it has no answer
    QString dismissal = "OK";
    // The way to the main menu would leave work unsaved, so Escape takes the main button instead.
    bool menuLosesWork = false;
    // Nothing went wrong: what the panel tells is good news, or a choice to make, and it looks calm.
    bool news = false;
    // The words of the second button, where it leads on another way than to the main menu. Then the panel
    // offers two ways on, and Escape takes the main one, the first choice.
    QString otherWay = {};
};

class Stage : public Scene {
    Q_OBJECT
    Q_PROPERTY(QString errorHeading READ errorHeading NOTIFY errorShown)
    Q_PROPERTY(QString errorAdvice READ errorAdvice NOTIFY errorShown)
    Q_PROPERTY(QString errorDismissal READ errorDismissal NOTIFY errorShown)
    Q_PROPERTY(bool errorOffersMenu READ errorOffersMenu NOTIFY errorShown)
    Q_PROPERTY(bool errorIsNews READ errorIsNews NOTIFY errorShown)
    Q_PROPERTY(QString errorOtherWay READ errorOtherWay NOTIFY errorShown)
    // Whether a request is on its way, and what the words of its wait add once it has taken a while.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitChanged)
    // Whether it has gone on long enough for its words to have come into sight, and to hold the keyboard.
    // A reply that comes sooner leaves the keyboard to go straight where the reply takes it.
    Q_PROPERTY(bool waitInSight READ waitInSight NOTIFY waitChanged)
    Q_PROPERTY(QString waitHint READ waitHint NOTIFY waitChanged)

public:
    explicit Stage(Timeline& timeline);

    SCENE_OBJECT(fadedBackground);  // the veil; enabled, it catches clicks and keys
    SCENE_OBJECT(loadingBar);       // saving
    SCENE_OBJECT(loadingBar2);      // any other wait for the service, saying what it waits for
    SCENE_OBJECT(errorMessage);
    SCENE_OBJECT(errorToMenu);  // the error panel's second button, where it has one
    SCENE_OBJECT(notice);       // says for a moment that something has been done
    SCENE_OBJECT(title);
    SCENE_OBJECT(backToMenu);
    SCENE_OBJECT(usefulNotes);
    SCENE_OBJECT(summary);
    QML_MEMBER(SlidingButton, begin, timeline(), this);
    QML_MEMBER(SlidingButton, checkNSave, timeline(), this);

    void raiseVeil(Duration length = slow);
    void liftVeil(Duration length = slow);
    void showTitle(const QString& text);
    // Brings in whichever of the title and the back button the screen before did not leave in sight.
    void keepFrame(const QString& newTitle);
    // Ends any wait, and holds the veil up until the student has dismissed the error panel and both have
    // faded. Given a way to the main menu, the panel offers it too; that way keeps the veil up. Given the
    // problem's other way instead, the second button dismisses the panel as the main one does, and then
    // takes that way.
    void showError(Problem problem, Action dismissed = {}, Action toMenu = {});
    // Shows the moving bar, with what it waits for, unless it is already up.
    void awaitReply(const QString& what = fetchingProgress, Duration fade = quick);
    // Says for a moment that a dialog's request has gone through, as the veil lifts.
    void confirm(const QString& what);
    // Escape on the error panel takes the way out, unless that would lose work.
    Q_INVOKABLE void escapeError();

    // While a request is on its way, Escape runs `stop`, which ends it as a failure.
    void beginWait(Action stop);
    void endWait();
    Q_INVOKABLE void stopWaiting();
    bool waiting() const { return static_cast<bool>(stopWaiting_); }
    bool waitInSight() const { return waitInSight_; }

    // A change of screen begins with the press that sets it off, as the screen in sight starts to go or a
    // fetch for the next one starts, or else as the next one comes, and runs behind the veil through any
    // fetch that the next one needs. A press made once the student has watched the change for sightOfIt is
    // meant for the next one, however late in the change it arrives: a key pressed behind the veil is kept
    // for it, and one pressed as it comes in is held until it is at rest. A change under way goes on.
    void beginChange();
    bool changing() const { return changing_; }
    bool meantForWhatComes() const;
    // Brings in the screen's panel, or a dialog's, with the shared buttons that it shows, as the end of the
    // change.
    void endChange(SceneObject& panel);
    // Ends a change on the screen that was there, as the veil over it lifts and its shared buttons come
    // back: the keys kept are meant for it.
    void endChangeHere();
    // Ends a change that brings the error panel instead, which the keys kept were not meant for.
    void forgetChange();

    // The title and the buttons leave with a screen...
    void fadeControls(Duration length);
    // ...or are simply gone, with the loading bars, on a screen that has no use for them.
    void clear();
    // The same, but veiled and with the loading bar up, on a screen that must fetch before it can show.
    void awaitFetch();
    void hideLoadingBars();

signals:
    void errorShown();
    void waitChanged();
    // A change is over, with the next screen or dialog in sight if it `arrived`.
    void changeEnded(bool arrived);

private:
    QString errorHeading() const { return problem_.heading; }
    QString errorAdvice() const { return problem_.advice; }
    QString errorDismissal() const { return problem_.dismissal; }
    bool errorOffersMenu() const { return static_cast<bool>(errorToMenu_); }
    bool errorIsNews() const { return problem_.news; }
    QString errorOtherWay() const { return problem_.otherWay; }
    QString waitHint() const;
    void dismissError();
    void leaveErrorForMenu();
    void hideControls();

    Problem problem_;
    Action errorDismissed_;
    Action errorToMenu_;
    Action stopWaiting_;
    bool waitedLong_ = false;
    bool waitInSight_ = false;
    bool changing_ = false;
    Duration changeBegan_{};
};

}  // namespace tickmark
