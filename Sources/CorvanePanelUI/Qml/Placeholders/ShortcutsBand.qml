import QtQuick

// A band of the deck. Stands in, showing its name, until the real view lands.
Item {
    objectName: "ShortcutsBand"

    Text {
        anchors.centerIn: parent
        text: "ShortcutsBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
