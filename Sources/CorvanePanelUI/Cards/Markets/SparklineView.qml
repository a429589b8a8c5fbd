pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI

// A price history stretched over the item: a translucent fill under the line and a dot on the
// newest value, green for a rising market and red for a falling one; a dashed grey midline
// when there are fewer than two values. Nothing is clipped: the dot may reach past the edges.
Item {
    id: sparkline

    property list<real> values
    property bool up: true

    readonly property bool showsMidline: geometry.showsMidline
    readonly property list<point> points: geometry.points
    readonly property list<point> fillPoints: geometry.fillPoints
    readonly property color tint: Appearance.systemColor(up ? "green" : "red", true)
    readonly property point lastPoint: geometry.lastPoint

    SparklinePoints {
        id: geometry
        values: sparkline.values
        width: sparkline.width
        height: sparkline.height
    }

    Shape {
        objectName: "sparklineMidline"
        anchors.fill: parent
        visible: sparkline.showsMidline
        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.12)
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 3]
            dashOffset: 0
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            startX: 0
            startY: sparkline.height / 2
            PathLine { x: sparkline.width; y: sparkline.height / 2 }
        }
    }

    Shape {
        objectName: "sparklineChart"
        anchors.fill: parent
        visible: !sparkline.showsMidline
        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: Qt.rgba(sparkline.tint.r, sparkline.tint.g, sparkline.tint.b, 0.18)
            PathPolyline { path: sparkline.fillPoints }
        }
        ShapePath {
            strokeColor: sparkline.tint
            strokeWidth: 1.5
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            PathPolyline { path: sparkline.points }
        }
    }

    Rectangle {
        objectName: "sparklineDot"
        visible: !sparkline.showsMidline
        x: sparkline.lastPoint.x - 2
        y: sparkline.lastPoint.y - 2
        width: 4
        height: 4
        radius: 2
        color: sparkline.tint
    }
}
