import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A capsule chip that is a button: the deck chip's look, pressed while held, dimmed and deaf
// while disabled. Gives the chip style a click area of its own, as its children are its label.
Item {
    id: button

    property color tint: "white"
    property bool isProminent: false
    property string text
    property string symbol
    property string toolTip
    property string accessibleName: text
    signal clicked()

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight
    opacity: enabled ? 1 : 0.4

    DeckChipStyle {
        id: chip
        anchors.fill: parent
        tint: button.tint
        isProminent: button.isProminent
        text: button.text
        symbol: button.symbol
        pressed: area.pressed && area.containsMouse
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    ToolTip.visible: area.containsMouse && toolTip.length > 0
    ToolTip.text: toolTip
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: if (enabled) clicked()
}
