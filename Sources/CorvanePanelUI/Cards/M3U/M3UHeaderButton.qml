import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A small icon button of the M3U card's header: the symbol in a 20-point square, all of it
// clickable; the label is its tooltip and its accessible name.
Item {
    id: button

    property string symbol
    property string label
    signal clicked()

    width: 20
    height: 20
    implicitWidth: 20
    implicitHeight: 20
    opacity: area.pressed ? 0.6 : 1

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
    ToolTip.text: label
    ToolTip.delay: 600
    ToolTip.visible: area.containsMouse && label.length > 0

    Symbol {
        anchors.centerIn: parent
        name: button.symbol
        size: 12
        color: Qt.rgba(1, 1, 1, 0.75)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
