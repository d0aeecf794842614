// What the controllers move and the QML draws.
#pragma once

#include <QObject>
#include <QString>

#include "shell/timeline.h"

namespace tickmark {

// No one sees a control set off and presses for it sooner than this: a press within it was made for what
// was there before, as a quick second tap is. It is longer than any such tap, and well short of the time
// a control takes to come in.
constexpr Duration sightOfIt{400};

// A panel or button. It starts hidden and taking no input, and runs one fade or slide at a time.
class SceneObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity NOTIFY moved)
    Q_PROPERTY(double x READ x NOTIFY moved)
    Q_PROPERTY(bool moving READ moving NOTIFY moved)
    Q_PROPERTY(bool unseen READ unseen NOTIFY moved)
    Q_PROPERTY(bool shown READ shown NOTIFY moved)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    SceneObject(Timeline& timeline, QObject* parent) : QObject(parent), timeline_(timeline) {}
    ~SceneObject() override {
        timeline_.stop(this);
        timeline_.stop(&unseen_);
    }

    double opacity() const { return opacity_; }
    double x() const { return x_; }
    bool moving() const { return moving_; }
    // Moving, and too lately set off for a press to have been made at the sight of it.
    bool unseen() const { return moving_ && unseen_; }
    bool enabled() const { return enabled_; }
    QString text() const { return text_; }
    // In sight, or on its way in.
    bool shown() const { return shown_; }

    void setEnabled(bool enabled);
    void setText(const QString& text);
    void place(double x);

    // These leave the input alone. A fade starts from its far end, but what is already gone stays gone.
    void fadeIn(Duration length);
    void fadeOut(Duration length, Action then = {});
    void slide(double from, double to, Duration length);

    // These switch the input as well, at once.
    void appear(Duration length = slow);
    void vanish(Duration length = slow);
    void show();
    void hide();
    // Fades in, stays a moment and fades out, taking no input.
    void flash();

    // Taken only while enabled, and once at rest: a press made while it moves but after it came in sight is
    // taken as it stops, but one made sooner was meant for what was there before it, and is dropped.
    Q_INVOKABLE void press();

signals:
    void moved();
    void changed();
    void pressed();

private:
    void animate(double& value, double from, double to, Duration length, Action then);
    void jump(double& value, double to);
    void unseenFor(Duration length);

    Timeline& timeline_;
    double opacity_ = 0;
    double x_ = 0;
    bool moving_ = false;
    bool unseen_ = false;
    bool pressHeld_ = false;
    bool shown_ = false;
    bool enabled_ = false;
    QString text_;
};

// An owner of scene objects.
class Scene : public QObject {
public:
    explicit Scene(Timeline& timeline, QObject* parent = nullptr) : QObject(parent), timeline_(timeline) {}
    Timeline& timeline() const { return timeline_; }

private:
    Timeline& timeline_;
};

}  // namespace tickmark

// A member object that the QML sees under the same name.
#define QML_MEMBER(Type, name, ...)                      \
    Q_PROPERTY(QObject* name READ name##Object CONSTANT) \
    QObject* name##Object() {                            \
        return &name;                                    \
    }                                                    \
    Type name {                                          \
        __VA_ARGS__                                      \
    }

#define SCENE_OBJECT(name) QML_MEMBER(SceneObject, name, timeline(), this)
