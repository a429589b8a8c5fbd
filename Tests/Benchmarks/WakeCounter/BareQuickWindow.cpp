// The yardsticks of the wake-up benchmark: a bare Qt Quick window of the collapsed panel's size,
// black with one line of text, that does nothing after its first frame; with --wave it also draws
// seven bars the size of the compact music wave (34 x 26), new heights 15 times a second, as the
// compact wave draws while a track plays.
#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlApplicationEngine>

namespace {

constexpr auto stillWindow = R"(import QtQuick
Window {
    width: 220; height: 38; color: "black"; visible: true
    Text { anchors.centerIn: parent; text: "Nothing playing"; color: "white" }
})";

constexpr auto waveWindow = R"(import QtQuick
Window {
    width: 220; height: 38; color: "black"; visible: true
    Text { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Playing"; color: "white" }
    Item {
        id: wave
        property int step: 0
        x: 174; y: 6; width: 34; height: 26
        Timer { interval: 66; running: true; repeat: true; onTriggered: wave.step++ }
        Repeater {
            model: 7
            delegate: Rectangle {
                required property int index
                x: index * 5; width: 3; height: wave.height; radius: 1.1
                color: "#a3e635"
                transform: Scale {
                    origin.y: wave.height / 2
                    yScale: 0.28 + 0.72 * Math.abs(Math.sin((wave.step + index * 3) * 0.7))
                }
            }
        }
    }
})";

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const bool drawsWave = application.arguments().contains(QStringLiteral("--wave"));
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(drawsWave ? waveWindow : stillWindow));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
