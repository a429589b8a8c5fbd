import QtQuick
import Corvane.SharedUI

// The module search palette. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property var model
    signal dismiss()

    Text {
        anchors.centerIn: parent
        text: qsTr("Search")
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 13
    }
}
