import QtQuick
import QtQuick.Shapes
import Corvane.PanelUI

// A recent history under its ceiling: the line in the tint over an area fading from the tint
// at the top to nothing at the bottom. Nothing for fewer than two values.
Shape {
    id: sparkline

    property list<real> values
    property real ceiling: 100
    property color tint: "white"

    readonly property list<point> points: geometry.points
    readonly property list<point> area: geometry.area

    visible: points.length > 1

    SystemSparklinePoints {
        id: geometry
        values: sparkline.values
        ceiling: sparkline.ceiling
        width: sparkline.width
        height: sparkline.height
    }
    Accessible.ignored: true

    ShapePath {
        strokeWidth: 0
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: 0; y2: sparkline.height
            GradientStop { position: 0; color: Qt.rgba(sparkline.tint.r, sparkline.tint.g, sparkline.tint.b, 0.35) }
            GradientStop { position: 1; color: Qt.rgba(sparkline.tint.r, sparkline.tint.g, sparkline.tint.b, 0) }
        }
        PathPolyline { path: sparkline.area }
    }
    ShapePath {
        strokeWidth: 1.2
        strokeColor: sparkline.tint
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathPolyline { path: sparkline.points }
    }
}
