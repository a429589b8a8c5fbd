import QtQuick
import Corvane.SharedUI

// The first-run welcome. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property var model
    property bool calm: false

    Text {
        anchors.centerIn: parent
        text: qsTr("Welcome to Corvane")
        color: "white"
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
}
