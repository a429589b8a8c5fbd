// The yardstick of the wake-up benchmark: a bare Qt Quick window of the panel's size, black with
// one line of text, that does nothing after its first frame.
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
Window {
    width: 220; height: 38; color: "black"; visible: true
    Text { anchors.centerIn: parent; text: "Nothing playing"; color: "white" }
})");
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
