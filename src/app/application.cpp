/*
 * Registers the screens with the shell, opens the login screen and only then builds the window on
 * that shell.
 */
#include "app/application.h"

#include <QGuiApplication>

#include "analysis/analysis_screens.h"
#include "menu/menu_screens.h"
#include "ui/main_window.h"
#include "units/cycle/unit_screens.h"

namespace tickmark {

Application::Application(Environment environment) : shell(std::move(environment)) {
    addMenuScreens(shell, session);
    addUnitScreens(shell, session, questions);
    addAnalysisScreens(shell, session);
    shell.goTo(screens::login);
    window_ = std::make_unique<MainWindow>(shell);
}

// Defined here, where MainWindow is a complete type, as unique_ptr needs for deleting it.
Application::~Application() = default;

QQuickWindow& Application::window() const {
    return window_->window();
}

void startOffScreen() {
    if (QCoreApplication::instance()) return;
    // Qt reads the platform when the application object is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt keeps referring to the count and the arguments, so they are static.
    static int count = 1;
    static char name[] = "tickmark";
    static char* arguments[] = {name, nullptr};
    // Never destroyed: Qt's own statics would be gone by then.
    new QGuiApplication(count, arguments);
}

}  // namespace tickmark
