import QtQuick
import QtQuick.Shapes

// A dashed rounded outline drawn inside the item's edges: the drop highlight of the link band
// and the file shelf.
Shape {
    id: outline

    property color color: "white"
    property real radius: 4
    property real lineWidth: 1
    property real dash: 4
    property real gap: 3

    readonly property real inset: lineWidth / 2
    readonly property real r: Math.max(0, Math.min(radius - inset, width / 2 - inset, height / 2 - inset))

    ShapePath {
        strokeColor: outline.color
        strokeWidth: outline.lineWidth
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        // Dash lengths count in line widths.
        dashPattern: [outline.dash / outline.lineWidth, outline.gap / outline.lineWidth]
        startX: outline.inset + outline.r
        startY: outline.inset
        PathLine { x: outline.width - outline.inset - outline.r; y: outline.inset }
        PathArc { x: outline.width - outline.inset; y: outline.inset + outline.r; radiusX: outline.r; radiusY: outline.r }
        PathLine { x: outline.width - outline.inset; y: outline.height - outline.inset - outline.r }
        PathArc { x: outline.width - outline.inset - outline.r; y: outline.height - outline.inset; radiusX: outline.r; radiusY: outline.r }
        PathLine { x: outline.inset + outline.r; y: outline.height - outline.inset }
        PathArc { x: outline.inset; y: outline.height - outline.inset - outline.r; radiusX: outline.r; radiusY: outline.r }
        PathLine { x: outline.inset; y: outline.inset + outline.r }
        PathArc { x: outline.inset + outline.r; y: outline.inset; radiusX: outline.r; radiusY: outline.r }
    }
}
