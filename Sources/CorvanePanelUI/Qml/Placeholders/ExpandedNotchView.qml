import QtQuick
import Corvane.SharedUI

// The expanded panel: media header, bands and deck. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property var model
    property real notchWidth: 0
    property real notchHeight: 0
    signal openDashboard()
    signal pdfDocumentOpened()

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Math.max(view.notchHeight, 12)
        text: qsTr("Corvane")
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
}
