import QtQuick

// A band of the deck. Stands in, showing its name, until the real view lands.
Item {
    objectName: "TranslateBand"

    Text {
        anchors.centerIn: parent
        text: "TranslateBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
