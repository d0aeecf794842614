// The least that a Qt Quick application can be, to measure Tickmark's start against.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication qt(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 960; height: 640; visible: true }");
    return QGuiApplication::exec();
}
