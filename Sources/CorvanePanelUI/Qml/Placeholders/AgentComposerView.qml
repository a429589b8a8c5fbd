import QtQuick
import Corvane.SharedUI

// The computer agent's composer. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property var model
    signal openSettings()

    Text {
        anchors.centerIn: parent
        text: qsTr("Agent")
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 13
    }
}
