import QtQuick
import Corvane.SharedUI

// A small arrow of the reviews pager.
CardPressStyle {
    id: button

    property string symbol
    property string label
    signal clicked()

    pressed: area.pressed && area.containsMouse
    width: 18
    height: 18
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()

    Symbol {
        anchors.centerIn: parent
        name: button.symbol
        size: 8
        font.bold: true
        color: Qt.rgba(1, 1, 1, 0.7)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
