import QtQuick
import QtQuick.Shapes

// The focus dial: a ring filling clockwise from twelve o'clock and the time left.
Item {
    id: dial

    property real progress: 0
    property string text
    property string accessibilityValue

    readonly property color orange: "#ff9f0a"

    implicitWidth: 27
    implicitHeight: 27
    Accessible.description: accessibilityValue

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.14)
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: dial.width / 2
                centerY: dial.height / 2
                radiusX: dial.width / 2 - 1.25
                radiusY: dial.height / 2 - 1.25
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: dial.orange
            strokeWidth: dial.progress > 0 ? 2.5 : 0
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                objectName: "progressArc"
                centerX: dial.width / 2
                centerY: dial.height / 2
                radiusX: dial.width / 2 - 1.25
                radiusY: dial.height / 2 - 1.25
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(dial.progress, 1))
            }
        }
    }

    Text {
        objectName: "dialText"
        anchors.centerIn: parent
        text: dial.text
        textFormat: Text.PlainText
        font.pixelSize: 8
        font.bold: true
        color: dial.orange
    }
}
