import QtQuick

// The track-details band that replaces the media header. Stands in until the real view lands, with the name and the arguments the panel passes.
Item {
    id: view

    objectName: "trackDetails"
    property var model

    Text {
        anchors.centerIn: parent
        text: "Track Details"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
