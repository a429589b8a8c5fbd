import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI

// The glow view's drawing: three ambient shadows and the hover shadow of the panel outline,
// each cut off inside the panel. NotchGlowView computes every figure and writes them here.
//
// Each shadow is cut off before it moves, so a pulse's few points of offset and scale can
// carry a sliver of it over the panel's edge; the panel's black chassis above covers it.
Item {
    id: drawing

    // The desktop asks for less motion; the view reads it back.
    readonly property bool desktopReducesMotion: Motion.reduce
    // Blurs and masks need a graphics API; the software renderer draws plain lines, and so does
    // a window whose scene graph is not made yet, so that no effect is loaded before its
    // renderer is known (nor ever for a glow that is never shown).
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown

    property string outlinePath
    // The outline's bounding box, and how far in from its edges its line runs.
    property rect outlineBounds
    property real outlineReach: 0
    property real hoverDuration: 0
    property real hoverLevel: 0
    property real hoverPeakOpacity: 0
    property size hoverPeakScale: Qt.size(1, 1)
    property point hoverOrigin: Qt.point(0, 0)

    Behavior on hoverLevel {
        enabled: drawing.hoverDuration > 0
        NumberAnimation {
            duration: drawing.hoverDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.23, 1, 0.32, 1, 1, 1]
        }
    }

    Item {
        anchors.fill: parent

        NotchGlowLayer {
            objectName: "primaryGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            lineBounds: drawing.outlineBounds
            lineReach: drawing.outlineReach
            effects: drawing.effects
            maskSource: panelShape
        }
        NotchGlowLayer {
            objectName: "secondaryGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            lineBounds: drawing.outlineBounds
            lineReach: drawing.outlineReach
            effects: drawing.effects
            maskSource: panelShape
        }
        NotchGlowLayer {
            objectName: "lowerGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            lineBounds: drawing.outlineBounds
            lineReach: drawing.outlineReach
            effects: drawing.effects
            maskSource: panelShape
        }
        NotchGlowLayer {
            objectName: "hoverGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            lineBounds: drawing.outlineBounds
            lineReach: drawing.outlineReach
            effects: drawing.effects
            maskSource: panelShape
            restOpacity: drawing.hoverPeakOpacity * drawing.hoverLevel
            origin: drawing.hoverOrigin
            restScale: Qt.size(1 + (drawing.hoverPeakScale.width - 1) * drawing.hoverLevel,
                               1 + (drawing.hoverPeakScale.height - 1) * drawing.hoverLevel)
        }
    }

    Shape {
        id: panelShape

        anchors.fill: parent
        visible: false

        ShapePath {
            fillColor: "white"
            strokeColor: "transparent"
            PathSvg { path: drawing.outlinePath }
        }
    }
}
