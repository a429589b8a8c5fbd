pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Three small bars beside the track's title: they step through four phases while playing and
// rest low while paused (and stand still with reduce motion).
Item {
    id: bars

    property bool playing: false
    readonly property bool moving: playing && !Motion.reduce && visible
    // Heights as fractions of 12 points.
    readonly property list<real> stillHeights: playing ? [0.6, 0.9, 0.5] : [0.25, 0.25, 0.25]
    // The four phases' three heights each, phase after phase.
    readonly property list<real> phases: [0.35, 0.9, 0.55, 0.85, 0.4, 0.95, 0.5, 1.0, 0.3, 0.95, 0.6, 0.7]
    property int phase: 0

    width: 14
    height: 12
    Accessible.ignored: true

    Timer {
        interval: 320
        repeat: true
        running: bars.moving
        onTriggered: bars.phase = (bars.phase + 1) % 4
    }

    Row {
        anchors.bottom: parent.bottom
        spacing: 2
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                objectName: "equalizerBar" + index
                anchors.bottom: parent.bottom
                width: 3
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.85)
                height: 12 * (bars.moving ? bars.phases[bars.phase * 3 + index] : bars.stillHeights[index])
                Behavior on height {
                    enabled: bars.moving
                    NumberAnimation { duration: 320; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
