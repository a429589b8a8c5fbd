import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Corvane.SharedUI

// The glow view's drawing: three ambient shadows and the hover shadow of the panel outline,
// cut off inside the panel. NotchGlowView computes every figure and writes them here.
Item {
    id: drawing

    // The desktop asks for less motion; the view reads it back.
    readonly property bool desktopReducesMotion: Motion.reduce
    // Blurs and masks need a graphics API; the software renderer draws plain lines.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    property string outlinePath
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
        id: shadows

        anchors.fill: parent
        // With effects it is drawn through the mask below.
        visible: !drawing.effects

        NotchGlowLayer {
            objectName: "primaryGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            effects: drawing.effects
        }
        NotchGlowLayer {
            objectName: "secondaryGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            effects: drawing.effects
        }
        NotchGlowLayer {
            objectName: "lowerGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            effects: drawing.effects
        }
        NotchGlowLayer {
            objectName: "hoverGlow"
            anchors.fill: parent
            outlinePath: drawing.outlinePath
            effects: drawing.effects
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

    Loader {
        anchors.fill: parent
        active: drawing.effects
        sourceComponent: OpacityMask {
            source: shadows
            maskSource: panelShape
            invert: true
        }
    }
}
