import QtQuick

// A band of the deck. Stands in, showing its name, until the real view lands.
Item {
    objectName: "OCRBand"

    Text {
        anchors.centerIn: parent
        text: "OCRBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
