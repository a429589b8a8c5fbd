import QtQuick
import QtQuick.Shapes

// The hero's remaining balance over the last five hours, on a hairline; a short message
// instead while fewer than two readings fall in that window.
Item {
    id: sparkline
    objectName: "aiBalanceSparkline"

    // Points of the path in this item's own coordinates, worked out for its width and height.
    property list<point> points
    property color tint: "purple"

    implicitHeight: 18

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 0.5
        color: Qt.rgba(1, 1, 1, 0.08)
    }

    Shape {
        anchors.fill: parent
        visible: sparkline.points.length >= 2
        antialiasing: true

        ShapePath {
            fillColor: "transparent"
            strokeColor: sparkline.tint
            strokeWidth: 1.5
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: sparkline.points }
        }
    }

    Text {
        objectName: "sparklineMessage"
        anchors.centerIn: parent
        visible: sparkline.points.length < 2
        text: qsTr("Trend appears after a few refreshes")
        textFormat: Text.PlainText
        font.pixelSize: 8
        color: Qt.rgba(1, 1, 1, 0.5)
    }

    Accessible.ignored: true
}
