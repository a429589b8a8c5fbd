import QtQuick
import Corvane.SharedUI

// One round button of the remote: an icon or a short label, pressed with the deck's spring,
// dimmed while the television offers no code for it.
DeckIconButtonStyle {
    id: key

    property string label
    signal activated()

    opacity: enabled ? 1 : 0.35
    pressed: area.pressed && area.containsMouse
    Accessible.role: Accessible.Button
    Accessible.name: key.label
    Accessible.onPressAction: key.activated()

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: key.enabled
        onClicked: key.activated()
    }
}
