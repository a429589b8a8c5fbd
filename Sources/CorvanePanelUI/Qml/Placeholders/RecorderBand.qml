import QtQuick

// A band of the deck. Stands in, showing its name, until the real view lands.
Item {
    objectName: "RecorderBand"

    Text {
        anchors.centerIn: parent
        text: "RecorderBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
