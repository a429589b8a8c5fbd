import QtQuick
import Corvane.SharedUI

// The five press styles at rest on the black panel, drawn three times larger so a reviewer
// can see them; the screenshot test reads its pixels.
Rectangle {
    width: 270 * 3
    height: 44 * 3
    color: "black"

    Row {
        x: 8
        y: 8
        spacing: 10
        scale: 3
        transformOrigin: Item.TopLeft

        DeckChipStyle { objectName: "prominentChip"; anchors.verticalCenter: parent.verticalCenter; tint: "#ff9500"; isProminent: true; text: "ADD" }
        DeckChipStyle { objectName: "plainChip"; anchors.verticalCenter: parent.verticalCenter; tint: "#ff9500"; text: "EDIT" }
        FocusChipStyle { objectName: "focusChip"; anchors.verticalCenter: parent.verticalCenter; accent: "#30d158"; isProminent: true; text: "+5" }
        DeckIconButtonStyle { objectName: "activeIcon"; isActive: true; symbol: "play.fill" }
        DeckIconButtonStyle { objectName: "neutralIcon"; symbol: "pause.fill" }
        CardPressStyle {
            objectName: "card"
            Rectangle { width: 40; height: 28; radius: 6; color: "#1affffff"; border.color: "#22ffffff" }
        }
        PressScaleStyle {
            objectName: "pressScale"
            anchors.verticalCenter: parent.verticalCenter
            Symbol { name: "gearshape.fill"; size: 14; color: "white" }
        }
    }
}
