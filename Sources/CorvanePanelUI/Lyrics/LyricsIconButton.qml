import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A round icon button of the lyrics controls: the title is its tooltip and its accessible
// name; the symbol cross-fades when it changes, at once under reduce motion.
AbstractButton {
    id: button

    property string symbol
    property bool isActive: false

    implicitWidth: 28
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.name: text
    ToolTip.visible: hovered && text.length > 0
    ToolTip.text: text
    ToolTip.delay: 600

    contentItem: Item { }
    // The glyph inside the background is named so the button can reach it.
    // qmllint disable deferred-property-id
    background: DeckIconButtonStyle {
        pressed: button.pressed
        isActive: button.isActive
        opacity: button.enabled ? 1 : 0.4

        Symbol {
            id: glyph
            anchors.centerIn: parent
            name: button.symbol
            size: 13
            color: button.isActive ? "black" : "white"

            Behavior on name {
                enabled: !Motion.reduce
                SequentialAnimation {
                    NumberAnimation { target: glyph; property: "opacity"; to: 0; duration: 90 }
                    PropertyAction { }
                    NumberAnimation { target: glyph; property: "opacity"; to: 1; duration: 90 }
                }
            }
        }
    }
}
