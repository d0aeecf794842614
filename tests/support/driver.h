// Works the real window by real clicks and keys, against the real service, in time that is handed in.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cctype>
#include <ostream>
#include <string>

#include "app/application.h"
#include "support/tapped_client.h"

class QQuickItem;

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tickmark {

// A case's name as the name of a test may hold it: its letters and figures.
inline std::string testName(std::string name) {
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
}

struct Actions;

// Whether the item shows the focus ring round itself.
bool ringInSight(const QQuickItem& item);
// The choices, in order, that make one Tab stop with the item, if it is one choice of several: the arrow keys
// move between them.
QList<QQuickItem*> oneStopWith(const QQuickItem& item);

namespace service {
class Server;
}

// Any warning from Qt or the QML fails the test.
class Driver : public testing::Test {
public:
    Driver();
    // With a service elsewhere, which the test looks after.
    explicit Driver(const QUrl& serviceAddress);
    ~Driver() override;

    // A path names an item in sight by its objectName, after any of its ancestors': "login.userid".
    QQuickItem* find(const QString& path) const;
    bool shows(const QString& path) const { return find(path) != nullptr; }
    QString text(const QString& path) const;
    int screen() const { return application->shell.screenNumber(); }
    // The name of the item with the keyboard, or of its nearest named ancestor.
    QString focused() const;

    // These let no time pass...
    void tap(const QString& path);
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void fill(const QString& path, const QString& text);
    // Into a choice of several by the Tab key, and then to the choice by the arrows.
    void tabTo(const QString& name);
    // ...and these settle afterwards.
    void click(const QString& path);
    void click(std::initializer_list<QString> paths);
    void tabToAndPress(const QString& name);

    void wait(Duration time);
    void awaitReplies();
    // Runs until no fade or request is under way, but for the replies that are held.
    void settle();
    // Presses it while the service holds its replies, and stops waiting with Escape a second later; the
    // replies stay held.
    void giveUpOn(const QString& path);

    // From the login screen to the main menu, as a student of Hill School with the password "engine".
    void registerStudent(const QString& userId = "Ada");
    // The same, up to the press that sends the form.
    void fillNewAccount(const QString& userId = "Ada");
    void logIn(const QString& school, const QString& userId, const QString& password);
    // The question on screen; typing and clicking its model answer, or part of it, by the real window.
    Attempt& attempt() const;
    void perform(const Actions& actions);
    void answerRightly();

    // Quits and starts again with the same data.
    void restart();
    void stopService();
    // Saves a picture of the window if TICKMARK_PICTURES names a folder.
    void picture(const QString& name);

    QTemporaryDir dataDirectory;
    std::unique_ptr<service::Server> server;
    Timeline timeline;
    TappedClient web;
    QList<QUrl> openedInBrowser;
    std::unique_ptr<Application> application;

private:
    void begin();
};

}  // namespace tickmark
