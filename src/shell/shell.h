// The numbered sequence of screens, and what every screen is given to work with.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <variant>

#include "shell/stage.h"
#include "shell/student.h"
#include "shell/web_client.h"

namespace tickmark {

class Screen;

// The units' screens are numbered in the catalogue.
namespace screens {
constexpr int login = 1;
constexpr int registration = 2;
constexpr int mainMenu = 3;
constexpr int results = 4;
constexpr int resetMenu = 5;
constexpr int resetLogin = 6;
constexpr int analysis = 226;
constexpr int last = 270;
}  // namespace screens

// The outside world.
struct Environment {
    Timeline& timeline;
    WebClient& web;
    QString dataDirectory;
    std::uint64_t seed = 0;
    std::function<void(const QUrl&)> openInBrowser = [](const QUrl&) {};
};

class Shell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* screen READ screenObject NOTIFY screenChanged)

public:
    // Making a screen's controller is its entry routine.
    using Entry = std::function<std::unique_ptr<Screen>()>;

    // Starts with the login and registration screens in its table, and none showing.
    explicit Shell(Environment outside);
    ~Shell() override;

    const Environment environment;
    QML_MEMBER(Stage, stage, environment.timeline);
    std::optional<Student> student;
    std::mt19937_64 random{environment.seed};

    void addScreen(int number, Entry entry);
    void addJump(int number, int target);

    // A number with no screen plays on to the next that has one.
    void goTo(int number);
    int screenNumber() const { return screenNumber_; }
    Screen* screen() const { return screen_.get(); }

    // Closes what is in front, and nothing behind it, wherever the keyboard is: the error panel, or else an
    // open dialog, or else the wait for a request, which ends as the failure that it would have become. A
    // dialog that has sent its request is in front as that wait.
    void escape();

signals:
    void screenChanged();

private:
    QObject* screenObject() const;

    std::map<int, std::variant<Entry, int>> table_;
    std::unique_ptr<Screen> screen_;
    int screenNumber_ = 0;
};

}  // namespace tickmark
