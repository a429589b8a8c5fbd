import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// An icon-only chip of the Quran card: the deck's chip look, its title as tooltip and spoken
// name.
DeckChipStyle {
    id: chip

    property string title
    signal clicked()

    implicitWidth: 26
    implicitHeight: 18
    pressed: area.pressed && area.containsMouse
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: chip.clicked()
    ToolTip.text: title
    ToolTip.visible: area.containsMouse
    ToolTip.delay: 600

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: chip.clicked()
    }
}
