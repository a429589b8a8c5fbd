import QtQuick

// A band of the deck. Stands in, showing its name, until the real view lands.
Item {
    objectName: "DevToolsBand"

    Text {
        anchors.centerIn: parent
        text: "DevToolsBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
