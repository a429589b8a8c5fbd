import QtQuick
import Corvane.PanelUI

// The currency card's code menus: the current code on an accent capsule; the menu lists the
// codes as given and hands the chosen one on.
Item {
    id: button

    property string current
    property list<string> codes
    property color accent: "indigo"
    signal chosen(string code)

    implicitWidth: capsule.width
    implicitHeight: capsule.height
    width: implicitWidth
    height: implicitHeight

    CardBadge {
        id: capsule
        objectName: "menuLabel"
        text: button.current
        horizontalPadding: 5
        verticalPadding: 3
        textColor: button.accent
        fill: Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.14)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: menu.popup(button, 0, button.height)
    }
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: current
    Accessible.onPressAction: menu.popup(button, 0, button.height)

    ChoiceMenu {
        id: menu
        objectName: "codeMenu"
        titles: button.codes
        onChosen: index => button.chosen(button.codes[index])
    }
}
