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

// What the error panel says.
struct Problem {
    QString heading;
    QString advice;
};

class Stage : public Scene {
    Q_OBJECT
    Q_PROPERTY(QString errorHeading READ errorHeading NOTIFY errorShown)
    Q_PROPERTY(QString errorAdvice READ errorAdvice NOTIFY errorShown)

public:
    explicit Stage(Timeline& timeline);

    SCENE_OBJECT(fadedBackground);  // the veil; enabled, it catches clicks and keys
    SCENE_OBJECT(loadingBar);       // saving
    SCENE_OBJECT(loadingBar2);      // fetching
    SCENE_OBJECT(errorMessage);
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
    // Holds the veil up until the student has clicked the error panel and both have faded.
    void showError(Problem problem, Action dismissed = {});

    // The title and the buttons leave with a screen...
    void fadeControls(Duration length);
    // ...or are simply gone, with the loading bars, on a screen that has no use for them.
    void clear();
    // The same, but veiled and with the loading bar up, on a screen that must fetch before it can show.
    void awaitFetch();
    void hideLoadingBars();

signals:
    void errorShown();

private:
    QString errorHeading() const { return problem_.heading; }
    QString errorAdvice() const { return problem_.advice; }
    void dismissError();
    void hideControls();

    Problem problem_;
    Action errorDismissed_;
};

}  // namespace tickmark
