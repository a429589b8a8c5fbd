import QtQuick

// A band of the deck. Stands in until the real view lands, with the name and the arguments the
// band view passes.
Item {
    objectName: "ClickUpBand"
    property var model

    Text {
        anchors.centerIn: parent
        text: "ClickUpBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
