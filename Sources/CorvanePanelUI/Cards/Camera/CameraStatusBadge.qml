import QtQuick
import Corvane.SharedUI

// The camera card's status: a dot and one upper-case word on a faint capsule, green when the
// camera is ready and orange otherwise.
Rectangle {
    id: badge

    property string text
    property bool ready: false
    readonly property color tint: Appearance.systemColor(ready ? "green" : "orange", true)

    implicitWidth: row.implicitWidth + 10
    implicitHeight: row.implicitHeight + 4
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.08)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 5
            height: 5
            radius: 2.5
            color: badge.tint
        }
        Text {
            objectName: "cameraStatusText"
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            textFormat: Text.PlainText
            color: badge.tint
            font.family: "monospace"
            font.pixelSize: 7
            font.bold: true
            font.letterSpacing: 0.5
        }
    }
}
