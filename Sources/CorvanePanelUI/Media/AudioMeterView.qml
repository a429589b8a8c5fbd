pragma ComponentBehavior: Bound
import QtQuick
import Corvane.PanelUI
import Corvane.SharedUI

// The voice recorder's row: the time recorded, sixteen level capsules (8, 12, 16 and 20 points
// high, again and again) lit in `accent` up to the input level, and a pulsing recording dot.
// Under reduce motion the levels jump and the dot stands still.
Item {
    id: view

    /// The recorder's input level, 0…1.
    property real level: 0
    /// The time recorded, in seconds.
    property real elapsed: 0
    property color accent: Appearance.deckAccent(true)

    readonly property int lit: MediaSurfaceLogic.litCapsules(level)

    implicitHeight: 28

    Row {
        anchors.fill: parent
        spacing: 10

        Text {
            objectName: "meterElapsed"
            anchors.verticalCenter: parent.verticalCenter
            text: MediaSurfaceLogic.clockText(view.elapsed)
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }

        Row {
            objectName: "meterCapsules"
            anchors.verticalCenter: parent.verticalCenter
            height: 24
            spacing: 3

            Repeater {
                model: 16
                Rectangle {
                    required property int index
                    anchors.bottom: parent.bottom
                    width: 4
                    height: MediaSurfaceLogic.capsuleHeight(index)
                    radius: 2
                    color: index < view.lit ? view.accent : Qt.rgba(1, 1, 1, 0.1)
                    Behavior on color {
                        enabled: !Motion.reduce
                        ColorAnimation { duration: 80 }
                    }
                }
            }
        }
    }

    Symbol {
        id: recordingDot
        objectName: "recordingDot"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "circle.fill"
        size: 7
        color: view.accent
        Accessible.ignored: false
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Recording")

        SequentialAnimation on opacity {
            running: view.visible && !Motion.reduce
            loops: Animation.Infinite
            onRunningChanged: if (!running) recordingDot.opacity = 1
            NumberAnimation { to: 0.35; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutQuad }
        }
    }
}
