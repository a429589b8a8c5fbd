import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A header control of the floating lyrics card: a 28-point circle with a bold symbol, a
// brighter fill and a slight shrink while pressed (no shrink under reduce motion). The title
// is its accessible name.
AbstractButton {
    id: button

    property string symbol

    implicitWidth: 28
    implicitHeight: 28
    focusPolicy: Qt.NoFocus
    Accessible.name: text
    opacity: enabled ? 1 : 0.4

    contentItem: Item { }
    background: DeckPress {
        pressed: button.pressed

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, button.pressed ? 0.16 : 0.08)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 10
            font.weight: Font.Bold
            color: "white"
        }
    }
}
