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
    readonly property real right: width - inset
    readonly property real bottom: height - inset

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

        PathLine { x: outline.right - outline.corner; y: outline.inset }
        PathArc { x: outline.right; y: outline.inset + outline.corner; radiusX: outline.corner; radiusY: outline.corner }
        PathLine { x: outline.right; y: outline.bottom - outline.corner }
        PathArc { x: outline.right - outline.corner; y: outline.bottom; radiusX: outline.corner; radiusY: outline.corner }
        PathLine { x: outline.inset + outline.corner; y: outline.bottom }
        PathArc { x: outline.inset; y: outline.bottom - outline.corner; radiusX: outline.corner; radiusY: outline.corner }
        PathLine { x: outline.inset; y: outline.inset + outline.corner }
        PathArc { x: outline.inset + outline.corner; y: outline.inset; radiusX: outline.corner; radiusY: outline.corner }
    }
}
