import QtQuick

// The lyrics band. Stands in until the real view lands, with the name and the arguments the
// band view passes; its height is given.
Item {
    objectName: "LyricsBand"
    property var model

    Text {
        anchors.centerIn: parent
        text: "LyricsBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
