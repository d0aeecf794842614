/*
 * Starts Qt, picks the service to talk to, builds the application around it and runs the event
 * loop. The timeline and the web client are declared before the application that refers to them,
 * so they are destroyed after it.
 */
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <iostream>

#include "app/application.h"
#include "service/server.h"
#include "shell/http_client.h"
#include "ui/font_reading.h"
#include "ui/window_fit.h"

int main(int argc, char** argv) try {
    using namespace tickmark;

    QGuiApplication qt(argc, argv);
    // The name is part of the path that AppDataLocation gives, so it is set before the data
    // directory is looked up.
    QGuiApplication::setApplicationName("tickmark");
    QGuiApplication::setDesktopFileName("tickmark");
    const FontReading fonts;
    const QDir data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    QString address = TICKMARK_SERVICE_URL;
    std::optional<service::Server> ownService;
    // With no address built in, the program runs a service of its own, which lives until main
    // returns.
    if (address.isEmpty()) {
        ownService.emplace(service::Options{.dataDirectory = data.filesystemPath() / "service"});
        address = QString::fromStdString(ownService->address());
    }

    Timeline timeline;
    FrameClock clock(timeline);
    HttpClient web{QUrl(address)};
    Application application({.timeline = timeline,
                             .web = web,
                             .dataDirectory = data.path(),
                             .seed = QRandomGenerator::system()->generate64(),
                             .openInBrowser = QDesktopServices::openUrl});
    fitToScreen(application.window());
    application.window().show();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    // An exception from any step above ends here, after main's local objects have been destroyed.
    std::cerr << "Tickmark cannot start: " << error.what() << '\n';
    return 1;
}
