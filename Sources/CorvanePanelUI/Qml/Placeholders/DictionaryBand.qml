import QtQuick

// A band of the deck. Stands in, showing its name, until the real view lands.
Item {
    objectName: "DictionaryBand"

    Text {
        anchors.centerIn: parent
        text: "DictionaryBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
