import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// A small refresh symbol that runs an asynchronous refresh once at a time and spins while it
// runs, or while the caller says its data is loading. Under reduce motion it dims instead.
Item {
    id: button

    property string label
    property string symbol: "arrow.clockwise"
    property real size: 20
    // The caller's own loading flag.
    property bool isBusy: false
    // The refresh: a function returning nothing or the model's task.
    property var action: null // a function, which QML declares only as var
    property color color: "white"

    readonly property bool running: runner.running
    readonly property bool spinning: running || isBusy
    readonly property bool turning: spin.running
    readonly property string toolTipText: spinning ? qsTr("Refreshing…") : label

    function click() {
        if (spinning || typeof action !== "function")
            return
        runner.run(action)
    }

    implicitWidth: size
    implicitHeight: size

    DeckRefreshRunner {
        id: runner
    }

    CardPressStyle {
        id: press
        anchors.fill: parent
        pressed: area.pressed && area.containsMouse && !button.spinning

        Symbol {
            id: glyph
            objectName: "refreshSymbol"
            anchors.centerIn: parent
            name: button.symbol
            size: Math.round(button.size * 0.55)
            color: button.color
            opacity: button.spinning && Motion.reduce ? 0.5 : 1

            RotationAnimator on rotation {
                id: spin
                from: 0
                to: 360
                duration: 800
                loops: Animation.Infinite
                running: button.spinning && !Motion.reduce && button.visible
                onRunningChanged: if (!running) glyph.rotation = 0
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !button.spinning
        hoverEnabled: true
        onClicked: button.click()
    }

    ToolTip.visible: area.containsMouse
    ToolTip.text: toolTipText
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: spinning ? qsTr("Refreshing") : ""
    Accessible.onPressAction: click()
}
