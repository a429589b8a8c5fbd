import QtQuick
import Corvane.SharedUI

// The computer agent's composer. Stands in, showing its name, until the real view lands.
Item {
    id: view

    signal openSettings()

    Text {
        anchors.centerIn: parent
        text: qsTr("Agent")
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 13
    }
}
