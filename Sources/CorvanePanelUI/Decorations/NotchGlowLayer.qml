pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI

// One shadow of the panel outline: the outline filled in the layer's colour, blurred and cut
// off inside the panel once per change (both steps cached, NotchGlowEffect); the pulse moves only its opacity,
// offset and scale. Without effects (Qt Quick's software renderer) it is a plain line along
// the outline, laid down through a few pieces along the outline's edges and corners: the
// software renderer blends every pixel of what it draws, and most of the window is empty.
Item {
    id: glowLayer

    property string outlinePath
    property bool effects: true
    // The panel's shape, filled: the shadow shows only outside it.
    property Item maskSource
    property color color: "transparent"
    property real restOpacity: 0
    property point restOffset: Qt.point(0, 0)
    property size restScale: Qt.size(1, 1)
    property point origin: Qt.point(0, 0)
    property int blurRadius: 0
    property real strokeWidth: 2
    // The outline's bounding box, and how far in from its edges the line runs (its corners).
    property rect lineBounds
    property real lineReach: 0

    // The pulse: there and back for ever, from the rest figures to the far ones.
    property bool pulsing: false
    property real pulseOpacityFrom: 0
    property real pulseOpacityTo: 0
    property size pulseScaleFrom: Qt.size(1, 1)
    property size pulseScaleTo: Qt.size(1, 1)
    property point pulseOffsetTo: Qt.point(0, 0)
    property real pulseDuration: 0
    property real pulseDelay: 0
    // 0 at the near end of the pulse, 1 at the far end.
    property real pulse: 0
    // The first pulse has begun (after its delay).
    property bool pulseBegun: false
    // With effects the animation below moves the pulse at every frame. Without them each change
    // of the pulse repaints the glow window in software, and a running animation (or a QML
    // Timer) wakes the GUI thread at the display's rate: the view then sets `pulse` and
    // `pulseBegun` itself, a few times a second from one clock for all the layers, which a
    // breath of several seconds does not show.

    readonly property bool pulseShown: pulsing && pulseBegun
    readonly property real shownOpacity: pulseShown
        ? pulseOpacityFrom + (pulseOpacityTo - pulseOpacityFrom) * pulse
        : restOpacity
    readonly property point shownOffset: pulseShown
        ? Qt.point(restOffset.x + (pulseOffsetTo.x - restOffset.x) * pulse,
                   restOffset.y + (pulseOffsetTo.y - restOffset.y) * pulse)
        : restOffset
    readonly property size shownScale: pulseShown
        ? Qt.size(pulseScaleFrom.width + (pulseScaleTo.width - pulseScaleFrom.width) * pulse,
                  pulseScaleFrom.height + (pulseScaleTo.height - pulseScaleFrom.height) * pulse)
        : restScale


    Shape {
        id: outlineFill

        anchors.fill: parent
        visible: false

        ShapePath {
            fillColor: glowLayer.color
            strokeColor: "transparent"
            PathSvg { path: glowLayer.outlinePath }
        }
    }

    // The line the pieces show, stroked once per outline; a step of the pulse only lays the
    // pieces down again. It stays out of the moving container: the software renderer counts a
    // hidden item's whole box as repainted whenever its place on screen changes, and the line's
    // box is the outline's.
    Shape {
        id: line

        anchors.fill: parent
        visible: false

        ShapePath {
            fillColor: "transparent"
            strokeColor: glowLayer.color
            strokeWidth: glowLayer.strokeWidth
            // With effects the blurred fill shows instead; nothing is stroked.
            PathSvg { path: glowLayer.effects ? "" : glowLayer.outlinePath }
        }
    }

    ContextLoader {
        width: glowLayer.width
        height: glowLayer.height
        x: glowLayer.shownOffset.x
        y: glowLayer.shownOffset.y
        opacity: glowLayer.shownOpacity
        transform: Scale {
            origin.x: glowLayer.origin.x
            origin.y: glowLayer.origin.y
            xScale: glowLayer.shownScale.width
            yScale: glowLayer.shownScale.height
        }
        sourceComponent: glowLayer.effects ? masked : stroked
    }

    // The blurred and masked shadow comes from its own file, made from it by URL: the effects'
    // module is loaded only where they are drawn, not before the first frame of a window drawn
    // in software.
    Component {
        id: masked

        // Its type is not named here: that would load the file, and the effects with it, with
        // this one.
        Loader {
            Component.onCompleted: setSource("NotchGlowEffect.qml", {
                fill: outlineFill,
                maskSource: Qt.binding(() => glowLayer.maskSource),
                blurRadius: Qt.binding(() => glowLayer.blurRadius)
            })
        }
    }

    Component {
        id: stroked

        Item {
            id: strips

            // Half the stroke and a pixel of antialiasing around the line, in whole pixels.
            readonly property real margin: glowLayer.strokeWidth / 2 + 1
            readonly property real leftEdge: Math.floor(glowLayer.lineBounds.x - margin)
            readonly property real topEdge: Math.floor(glowLayer.lineBounds.y - margin)
            readonly property real rightEdge: Math.ceil(glowLayer.lineBounds.x + glowLayer.lineBounds.width + margin)
            readonly property real bottomEdge: Math.ceil(glowLayer.lineBounds.y + glowLayer.lineBounds.height + margin)
            // The straight edges lie on the box: thin strips; the corners' curves get squares.
            readonly property real edge: Math.ceil(2 * margin) + 1
            readonly property real corner: Math.max(0, Math.min(Math.max(edge, Math.ceil(glowLayer.lineReach + 2 * margin)),
                                                                Math.floor((bottomEdge - topEdge) / 2),
                                                                Math.floor((rightEdge - leftEdge) / 2)))
            // The pieces must not overlap: a pixel blended twice would show brighter.
            readonly property real innerWidth: Math.max(0, rightEdge - leftEdge - 2 * corner)
            readonly property real innerHeight: Math.max(0, bottomEdge - topEdge - 2 * corner)

            // The corners.
            LineStrip {
                sourceItem: line
                x: strips.leftEdge
                y: strips.topEdge
                width: strips.corner
                height: strips.corner
            }
            LineStrip {
                sourceItem: line
                x: strips.rightEdge - strips.corner
                y: strips.topEdge
                width: strips.corner
                height: strips.corner
            }
            LineStrip {
                sourceItem: line
                x: strips.leftEdge
                y: strips.bottomEdge - strips.corner
                width: strips.corner
                height: strips.corner
            }
            LineStrip {
                sourceItem: line
                x: strips.rightEdge - strips.corner
                y: strips.bottomEdge - strips.corner
                width: strips.corner
                height: strips.corner
            }
            // The edges between them.
            LineStrip {
                sourceItem: line
                x: strips.leftEdge + strips.corner
                y: strips.topEdge
                width: strips.innerWidth
                height: Math.min(strips.edge, strips.corner)
            }
            LineStrip {
                sourceItem: line
                x: strips.leftEdge + strips.corner
                y: strips.bottomEdge - height
                width: strips.innerWidth
                height: Math.min(strips.edge, strips.corner)
            }
            LineStrip {
                sourceItem: line
                x: strips.leftEdge
                y: strips.topEdge + strips.corner
                width: Math.min(strips.edge, strips.corner)
                height: strips.innerHeight
            }
            LineStrip {
                sourceItem: line
                x: strips.rightEdge - width
                y: strips.topEdge + strips.corner
                width: Math.min(strips.edge, strips.corner)
                height: strips.innerHeight
            }
        }
    }

    // A piece of the stroked line, shown where it stands in the layer.
    component LineStrip: ShaderEffectSource {
        id: strip

        smooth: false
        sourceRect: Qt.rect(strip.x, strip.y, strip.width, strip.height)
    }

    SequentialAnimation {
        objectName: "pulseAnimation"
        running: glowLayer.pulsing && glowLayer.effects
        PropertyAction { target: glowLayer; property: "pulseBegun"; value: false }
        PauseAnimation { duration: glowLayer.pulseDelay }
        PropertyAction { target: glowLayer; property: "pulseBegun"; value: true }
        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation {
                target: glowLayer; property: "pulse"; from: 0; to: 1; duration: glowLayer.pulseDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
            }
            NumberAnimation {
                target: glowLayer; property: "pulse"; from: 1; to: 0; duration: glowLayer.pulseDuration
                easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
            }
        }
    }
}
