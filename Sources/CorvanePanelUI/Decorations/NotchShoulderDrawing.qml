pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI

// The shoulder view's drawing, bottom to top: the black flare, the coloured dash with its
// glow, a black cover that keeps the glow outside the shape, the faint base line and the white
// head. NotchShoulderView computes every figure and writes them here; only the dash phase
// moves, and only while `beamMoving`.
Item {
    id: drawing

    // The desktop asks for less motion; the view reads it back.
    readonly property bool desktopReducesMotion: Motion.reduce
    // The glow needs a graphics API; the software renderer draws the lines without it.
    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    property string outlinePath
    property string beamPath
    property bool beamMoving: false

    property color baseStroke: "transparent"
    property real baseWidth: 1
    property real baseOpacity: 0

    property color glowStroke: "transparent"
    property real glowWidth: 1
    property var glowDash: [1, 1] // a script array, as ShapePath's dashPattern takes it
    property real glowPhaseScale: 1
    property color shadowColor: "transparent"
    property int shadowRadius: 0
    property real glowOpacity: 0

    property color headStroke: "transparent"
    property real headWidth: 1
    property var headDash: [1, 1] // a script array, as ShapePath's dashPattern takes it
    property real headPhaseScale: 1
    property real headOpacity: 0

    // The dash's travel: both patterns share this total and period, so the head stays at the
    // dash's leading end. `startPhase` is where the wall clock puts the dash on starting.
    property real dashTotal: 1
    property real period: 3000
    property real startPhase: 0
    property real cycle: 0
    readonly property real phase: dashTotal > 0 ? (cycle + startPhase) % dashTotal : 0

    // Edges of the small shapes are smoothed by multisampling where the renderer has it.
    layer.enabled: drawing.effects
    layer.samples: 4

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: "black"
            strokeColor: "transparent"
            PathSvg { path: drawing.outlinePath }
        }
    }

    Item {
        anchors.fill: parent
        opacity: drawing.glowOpacity

        // The dash's glow: the same dash in the glow colour, blurred (it moves, so every frame).
        Shape {
            id: glowSource

            anchors.fill: parent
            visible: false

            ShapePath {
                fillColor: "transparent"
                strokeColor: Qt.rgba(drawing.shadowColor.r, drawing.shadowColor.g, drawing.shadowColor.b, 1)
                strokeWidth: drawing.glowWidth
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                strokeStyle: ShapePath.DashLine
                dashPattern: drawing.glowDash
                dashOffset: drawing.phase * drawing.glowPhaseScale
                PathSvg { path: drawing.beamPath }
            }
        }

        ContextLoader {
            anchors.fill: parent
            active: drawing.effects && drawing.shadowColor.a > 0
            opacity: drawing.shadowColor.a
            // The blur comes from its own file, made from it by URL (its type is not named here),
            // so the effects' module loads only where it is drawn, not before the first frame of
            // a window drawn in software.
            sourceComponent: Loader {
                Component.onCompleted: setSource("NotchShoulderBlur.qml", {
                    source: glowSource,
                    radius: Qt.binding(() => drawing.shadowRadius)
                })
            }
        }

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: "transparent"
                strokeColor: drawing.glowStroke
                strokeWidth: drawing.glowWidth
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                strokeStyle: ShapePath.DashLine
                dashPattern: drawing.glowDash
                dashOffset: drawing.phase * drawing.glowPhaseScale
                PathSvg { path: drawing.beamPath }
            }
        }
    }

    Shape {
        // Hides the half of the glow that falls inside the black shape.
        anchors.fill: parent
        visible: drawing.effects

        ShapePath {
            fillColor: "black"
            strokeColor: "transparent"
            PathSvg { path: drawing.outlinePath }
        }
    }

    Shape {
        anchors.fill: parent
        opacity: drawing.baseOpacity

        ShapePath {
            fillColor: "transparent"
            strokeColor: drawing.baseStroke
            strokeWidth: drawing.baseWidth
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: drawing.beamPath }
        }
    }

    Shape {
        anchors.fill: parent
        opacity: drawing.headOpacity

        ShapePath {
            fillColor: "transparent"
            strokeColor: drawing.headStroke
            strokeWidth: drawing.headWidth
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            strokeStyle: ShapePath.DashLine
            dashPattern: drawing.headDash
            dashOffset: drawing.phase * drawing.headPhaseScale
            PathSvg { path: drawing.beamPath }
        }
    }

    NumberAnimation {
        objectName: "dashAnimation"
        target: drawing
        property: "cycle"
        from: 0
        to: drawing.dashTotal
        duration: drawing.period
        loops: Animation.Infinite
        running: drawing.beamMoving
    }
}
