pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI

// Two sine waves, the main one and a thinner echo half a wave behind, drifting one wavelength
// per cycle in opposite directions, so the end of a cycle looks like its start.
Item {
    id: root

    required property CompactWaveController controller
    readonly property bool playing: controller.isPlaying

    Repeater {
        model: 2
        delegate: Shape {
            id: ribbon

            required property int index
            readonly property color tint: root.controller.color(index)
            readonly property real lineWidth: index === 0 ? 2.2 : 1.1
            readonly property real strokeAlpha: index === 0 ? 1.0 : 0.62
            readonly property real haloAlpha: root.playing && index === 0 ? 0.35 * 0.3 : 0

            objectName: "waveRibbon"
            width: root.width
            height: root.height
            opacity: root.playing ? 0.92 : 0.28

            // A wider, faint stroke under the line in place of its shadow.
            ShapePath {
                strokeColor: Qt.rgba(ribbon.tint.r, ribbon.tint.g, ribbon.tint.b, ribbon.haloAlpha)
                strokeWidth: ribbon.haloAlpha > 0 ? ribbon.lineWidth + 3 : 0
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: root.controller.ribbonPath(ribbon.index) }
            }
            ShapePath {
                strokeColor: Qt.rgba(ribbon.tint.r, ribbon.tint.g, ribbon.tint.b, ribbon.strokeAlpha)
                strokeWidth: ribbon.lineWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathPolyline { path: root.controller.ribbonPath(ribbon.index) }
            }

            XAnimator on x {
                from: 0
                to: ribbon.index === 0 ? -18 : 18
                duration: root.controller.ribbonDriftMs(ribbon.index)
                loops: Animation.Infinite
                running: root.controller.animating
            }
        }
    }
}
