import QtQuick
import QtQuick.Shapes

// A rounded rectangle stroked inside its edge with a dashed line, 4 points on and 3 off. It
// draws only: it takes no clicks and no hover.
Shape {
    id: outline

    property real radius: 14
    property color strokeColor: "white"
    property real lineWidth: 1

    // The stroke lies inside the edge, and a corner can be no rounder than the side allows.
    readonly property real inset: lineWidth / 2
    readonly property real corner: Math.max(0, Math.min(radius, width / 2 - inset, height / 2 - inset))
    readonly property real trailing: width - inset
    readonly property real lower: height - inset

    ShapePath {
        strokeColor: outline.strokeColor
        strokeWidth: outline.lineWidth
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [4 / outline.lineWidth, 3 / outline.lineWidth]
        joinStyle: ShapePath.MiterJoin
        miterLimit: 10
        startX: outline.inset + outline.corner
        startY: outline.inset

        PathLine { x: outline.trailing - outline.corner; y: outline.inset }
        PathArc { x: outline.trailing; y: outline.inset + outline.corner; radiusX: outline.corner; radiusY: outline.corner }
        PathLine { x: outline.trailing; y: outline.lower - outline.corner }
        PathArc { x: outline.trailing - outline.corner; y: outline.lower; radiusX: outline.corner; radiusY: outline.corner }
        PathLine { x: outline.inset + outline.corner; y: outline.lower }
        PathArc { x: outline.inset; y: outline.lower - outline.corner; radiusX: outline.corner; radiusY: outline.corner }
        PathLine { x: outline.inset; y: outline.inset + outline.corner }
        PathArc { x: outline.inset + outline.corner; y: outline.inset; radiusX: outline.corner; radiusY: outline.corner }
    }
}
