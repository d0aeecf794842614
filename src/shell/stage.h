// The panels and buttons that all screens share.
#pragma once

#include <optional>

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
    // Nothing went wrong: what the panel tells is good news, and it looks calm.
    bool news = false;
};

class Stage : public Scene {
    Q_OBJECT
    Q_PROPERTY(QString errorHeading READ errorHeading NOTIFY errorShown)
    Q_PROPERTY(QString errorAdvice READ errorAdvice NOTIFY errorShown)
    Q_PROPERTY(QString errorDismissal READ errorDismissal NOTIFY errorShown)
    Q_PROPERTY(bool errorOffersMenu READ errorOffersMenu NOTIFY errorShown)
    Q_PROPERTY(bool errorIsNews READ errorIsNews NOTIFY errorShown)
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
    // faded. Given a way to the main menu, the panel offers it too; that way keeps the veil up.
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

    // A change of screen, or of a dialog that is fetched first, begins with the press that sets it off, as
    // the screen in sight starts to go or a fetch for the next one starts, or else as the next one comes, and
    // runs behind the veil through any fetch that the next one needs. What comes is not in sight until it
    // comes, so a key pressed behind the veil meanwhile is meant for nothing, and what comes takes a press
    // only once it has been in sight for sightOfIt, as anything does that comes in. A return, to the screen
    // that lay in sight beneath the error panel's veil, is the one change whose keys are kept for what comes:
    // they were pressed at the sight of it. A change under way goes on, and a return that leads on elsewhere
    // becomes a change.
    void beginChange();
    bool changing() const { return changing_; }
    // A key pressed now is meant for what is in sight beneath the veil, which is coming back.
    bool meantForWhatComes() const;
    // What came has had the keyboard for less than sightOfIt, so a key pressed now was meant for what had it
    // before, which is gone, though the control that has it now stood in sight all along.
    bool justArrived() const;
    // Brings in the screen's panel, or a dialog's, as the end of any change: what has the keyboard now takes
    // no key until it has been in sight for sightOfIt.
    void endChange();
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
    // A change is over, back on what was in sight as the keys kept were pressed if it `returned`.
    void changeEnded(bool returned);

private:
    QString errorHeading() const { return problem_.heading; }
    QString errorAdvice() const { return problem_.advice; }
    QString errorDismissal() const { return problem_.dismissal; }
    bool errorOffersMenu() const { return static_cast<bool>(errorToMenu_); }
    bool errorIsNews() const { return problem_.news; }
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
    void beginReturn();
    void endChangeAs(bool returned);

    bool changing_ = false;
    bool returning_ = false;
    Duration changeBegan_{};
    std::optional<Duration> arrived_;
};

}  // namespace tickmark
