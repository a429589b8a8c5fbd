import QtQuick

// What every tool band lies on: a gradient from the leading to the trailing edge and a faint
// hairline along the top and the bottom edge.
Item {
    id: surface

    property color from: Qt.rgba(1, 1, 1, 0.04)
    property color to: Qt.rgba(1, 1, 1, 0.04)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: surface.from }
            GradientStop { position: 1; color: surface.to }
        }
    }
    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.07)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.07)
    }
}
