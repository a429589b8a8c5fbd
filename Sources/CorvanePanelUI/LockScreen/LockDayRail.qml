pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// How far the day has gone: a thin track, the part behind the present moment lit, a tick per
// prayer (lit once passed) and a dot for now. Revealed from the left when `appeared` turns true.
Item {
    id: rail

    required property LockScreenFacts facts
    property bool appeared: true
    // Where now sits, 0…1, at the rail's own ten-second tick.
    property real position: facts.railPosition

    height: 10
    Accessible.ignored: true

    Item {
        id: reveal
        objectName: "railReveal"
        width: rail.appeared ? rail.width : 0
        height: rail.height
        clip: true
        Behavior on width {
            enabled: !Motion.reduce
            SequentialAnimation {
                PauseAnimation { duration: 350 }
                NumberAnimation { duration: 900; easing.type: Easing.OutCubic }
            }
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: rail.width
            height: 2
            radius: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }
        Rectangle {
            objectName: "railProgress"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, rail.width * rail.position)
            height: 2
            radius: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.15) }
                GradientStop { position: 1; color: "white" }
            }
        }
        Repeater {
            model: rail.facts.columns
            delegate: Rectangle {
                required property int index
                required property lockScreenPrayerColumn modelData
                objectName: "railTick" + index
                x: LockScreenLogic.railTickX(index, rail.facts.columns.length, rail.width)
                anchors.verticalCenter: parent.verticalCenter
                width: 4
                height: 4
                radius: 2
                color: modelData.isPassed ? Qt.rgba(1, 1, 1, 0.8) : Qt.rgba(1, 1, 1, 0.3)
            }
        }
        Item {
            objectName: "railNowDot"
            x: rail.width * rail.position - 5
            width: 10
            height: 10
            opacity: rail.appeared ? 1 : 0

            Rectangle {
                id: ring
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: "transparent"
                border.width: 1.5
                border.color: "white"
                opacity: 0.7
            }
            Rectangle {
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                color: "white"
            }
            // Once a minute the ring sends out one pulse.
            ParallelAnimation {
                id: pulse
                NumberAnimation { target: ring; property: "scale"; from: 1; to: 2.4; duration: 1200; easing.type: Easing.OutCubic }
                NumberAnimation { target: ring; property: "opacity"; from: 0.7; to: 0; duration: 1200; easing.type: Easing.OutCubic }
                onFinished: {
                    ring.scale = 1
                    ring.opacity = 0.7
                }
            }
            Connections {
                target: rail.facts
                function onNowChanged() {
                    if (!Motion.reduce && rail.visible && rail.appeared)
                        pulse.restart()
                }
            }
        }
    }
}
