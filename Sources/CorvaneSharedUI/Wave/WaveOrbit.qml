pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Four dots on a faint circular track, the first one larger, turning about the centre.
Item {
    id: root

    required property CompactWaveController controller
    readonly property bool playing: controller.isPlaying
    readonly property real radius: controller.orbitRadius()
    readonly property color trackTint: controller.color(0)

    Item {
        id: container
        objectName: "waveOrbit"
        width: root.width
        height: root.height

        Rectangle {
            x: root.width / 2 - root.radius
            y: root.height / 2 - root.radius
            width: root.radius * 2
            height: root.radius * 2
            radius: root.radius
            color: "transparent"
            border.color: Qt.rgba(root.trackTint.r, root.trackTint.g, root.trackTint.b, root.playing ? 0.22 : 0.12)
            border.width: 0.8
        }

        Repeater {
            model: 4
            delegate: Item {
                id: dot

                required property int index
                readonly property point centre: root.controller.orbitDot(index)
                readonly property real size: root.controller.orbitDotSize(index)
                readonly property color tint: root.controller.color(index)

                x: centre.x - size / 2
                y: centre.y - size / 2
                width: size
                height: size

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -1.5
                    radius: width / 2
                    color: dot.tint
                    opacity: 0.5 * 0.4
                    visible: root.playing
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: dot.tint
                    opacity: root.playing ? 0.92 : 0.34
                }
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: root.controller.orbitTurnMs()
            loops: Animation.Infinite
            running: root.controller.animating
        }
    }
}
