pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Three rings round a small disc with an arrow; while `active` they breathe outward and back.
Item {
    id: rings

    property color tint
    property bool active: false

    Repeater {
        model: 3
        delegate: Rectangle {
            id: ring
            required property int index
            property real grow
            anchors.centerIn: parent
            width: rings.width
            height: rings.height
            radius: width / 2
            color: "transparent"
            border.width: 1.5
            border.color: Qt.rgba(rings.tint.r, rings.tint.g, rings.tint.b, 0.55 - 0.15 * index)
            scale: 0.42 + 0.29 * index + grow
            SequentialAnimation on grow {
                running: rings.active && rings.visible
                loops: Animation.Infinite
                onRunningChanged: if (!running) ring.grow = 0
                PauseAnimation { duration: 150 * ring.index }
                NumberAnimation { to: 0.06; duration: 900; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 0; duration: 900; easing.type: Easing.InOutQuad }
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 22
        height: 22
        radius: 11
        gradient: Gradient {
            GradientStop { position: 0; color: rings.tint }
            GradientStop { position: 1; color: Qt.rgba(rings.tint.r, rings.tint.g, rings.tint.b, 0.7) }
        }
        Symbol {
            anchors.centerIn: parent
            name: "arrow.up"
            size: 10
            color: "white"
        }
    }
}
