import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI

// The focus card's 44-point dial: a faint track, an accent arc from twelve o'clock clockwise
// over the elapsed part (a dim full ring while idle), and the time left in the middle.
Item {
    id: dial

    property real progress: 0
    property real remaining: 0
    property bool isRunning: false
    property color accent: "orange"

    // The arc's end, eased linearly over the second between two ticks.
    property real arcEnd: FocusCardLogic.arcEnd(isRunning, progress)
    readonly property string timeText: FocusCardLogic.clockText(remaining)
    Behavior on arcEnd {
        enabled: dial.isRunning
        NumberAnimation { duration: 1000; easing.type: Easing.Linear }
    }

    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.StaticText
    Accessible.name: isRunning ? qsTr("Focus running") : qsTr("Focus idle")
    Accessible.description: timeText

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.1)
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: 22
                centerY: 22
                radiusX: 20.5
                radiusY: 20.5
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "focusArc"
            strokeColor: Qt.rgba(dial.accent.r, dial.accent.g, dial.accent.b, dial.isRunning ? 1.0 : 0.22)
            strokeWidth: 3
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 22
                centerY: 22
                radiusX: 20.5
                radiusY: 20.5
                startAngle: -90
                sweepAngle: 360 * dial.arcEnd
            }
        }
    }

    Text {
        objectName: "focusTime"
        anchors.centerIn: parent
        text: dial.timeText
        textFormat: Text.PlainText
        color: dial.isRunning ? "white" : Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 13
        font.bold: true
    }
}
