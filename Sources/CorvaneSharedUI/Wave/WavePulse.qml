pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Three rings that swell from the centre and fade out one after another; only the filled
// inner ring shows while nothing plays.
Item {
    id: root

    required property CompactWaveController controller
    readonly property bool playing: controller.isPlaying
    readonly property real diameter: controller.pulseDiameter()

    Repeater {
        model: 3
        delegate: Rectangle {
            id: ring

            required property int index
            readonly property color tint: root.controller.color(index)
            readonly property color fillTint: root.controller.color(0)

            objectName: "wavePulseRing"
            x: (root.width - width) / 2
            y: (root.height - height) / 2
            width: root.diameter
            height: root.diameter
            radius: width / 2
            color: index === 0 ? Qt.rgba(fillTint.r, fillTint.g, fillTint.b, 0.18) : "transparent"
            border.color: tint
            border.width: 1.6 - 0.25 * index
            opacity: root.playing ? 0.72 : (index === 0 ? 0.34 : 0)

            SequentialAnimation {
                running: root.controller.animating
                PauseAnimation {
                    duration: root.controller.pulseDelayMs(ring.index)
                }
                ParallelAnimation {
                    loops: Animation.Infinite
                    ScaleAnimator {
                        target: ring
                        from: 0.45
                        to: 1.2
                        duration: root.controller.pulseCycleMs()
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
                    }
                    OpacityAnimator {
                        target: ring
                        from: 0.78
                        to: 0
                        duration: root.controller.pulseCycleMs()
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
                    }
                }
            }
        }
    }
}
