import QtQuick

// One bar of the bar styles: a fixed shell whose bar is scaled about the middle line, with a
// faint halo in place of a shadow while playing.
Item {
    id: shell

    required property rect frame
    required property color tint
    required property real barScale
    property real radius: 1.1
    property real barOpacity: 0.95
    property real haloOpacity: 0

    x: frame.x
    y: frame.y
    width: frame.width
    height: frame.height

    Item {
        objectName: "waveBar"
        anchors.fill: parent
        transform: Scale {
            origin.y: shell.height / 2
            yScale: shell.barScale
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -1.5
            radius: shell.radius + 1.5
            color: shell.tint
            opacity: shell.haloOpacity * 0.5
            visible: shell.haloOpacity > 0
        }
        Rectangle {
            anchors.fill: parent
            radius: shell.radius
            color: shell.tint
            opacity: shell.barOpacity
        }
    }
}
