#pragma once

#include "menu/session.h"
#include "shell/shell.h"
#include "units/cycle/question_source.h"

class QQuickWindow;

namespace tickmark {

class MainWindow;

// All of Tickmark, wired together, on its login screen in a window that is not yet shown.
// A QGuiApplication must exist, and the environment's timeline and web client must outlive it.
class Application {
public:
    explicit Application(Environment environment);
    ~Application();

    QQuickWindow& window() const;

    Session session;
    Shell shell;
    QuestionSource questions = drawnQuestions(shell.random);  // may be replaced at any time

private:
    std::unique_ptr<MainWindow> window_;
};

// Makes a QGuiApplication that needs no display, unless there is one already.
void startOffScreen();

}  // namespace tickmark
