import QtQuick

// The deck of module cards and bands. Stands in until the real view lands, with the name and the arguments the panel passes.
Item {
    id: view

    objectName: "deck"
    property var model
    signal openDashboard()
    signal pdfDocumentOpened()
    implicitHeight: 300

    Text {
        anchors.centerIn: parent
        text: "Deck"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
