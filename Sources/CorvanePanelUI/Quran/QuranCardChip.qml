import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// An icon-only chip of the Quran card: the deck's chip look, its title as tooltip and spoken
// name.
Item {
    id: chip

    property string title
    property string symbol
    property color tint: "white"
    signal clicked()

    implicitWidth: 26
    implicitHeight: 18
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: chip.clicked()
    ToolTip.text: title
    ToolTip.visible: area.containsMouse
    ToolTip.delay: 600

    DeckChipStyle {
        anchors.fill: parent
        tint: chip.tint
        symbol: chip.symbol
        pressed: area.pressed && area.containsMouse
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: chip.clicked()
    }
}
