// The yardstick of the start-up and cost benchmark (scripts/bench-cost.sh): the smallest Qt Quick
// program that shows a window, a black bar with one line of text, and then does nothing.
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "Window {\n"
                      "    width: 220; height: 38; color: \"black\"; visible: true\n"
                      "    title: \"Bare Qt Quick window\"\n"
                      "    Text { anchors.centerIn: parent; color: \"white\"; text: \"12:00\" }\n"
                      "}\n",
                      QUrl());
    const std::unique_ptr<QObject> window(component.create());
    if (!window) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    return QGuiApplication::exec();
}
