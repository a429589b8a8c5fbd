import QtQuick

// The glass a lock-screen card sits on: a translucent fill standing in for the thin material
// (nothing here can blur what lies behind a window), the tint behind it, and a hairline white
// outline. Laid under a card's content, filling it.
Item {
    id: glass

    property real radius: 34
    // Drawn under the material; clear for none.
    property color tint: "transparent"

    Rectangle {
        objectName: "glassTint"
        anchors.fill: parent
        radius: glass.radius
        color: glass.tint
    }
    Rectangle {
        objectName: "glassMaterial"
        anchors.fill: parent
        radius: glass.radius
        color: Qt.rgba(0.22, 0.22, 0.24, 0.5)
    }
    Rectangle {
        objectName: "glassOutline"
        anchors.fill: parent
        radius: glass.radius
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(1, 1, 1, 0.18)
    }
}
