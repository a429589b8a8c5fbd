import QtQuick
import Corvane.SharedUI

// The composer header's round icon button: a 26-point circle of faint white, brighter and
// slightly smaller while pressed (no scale under reduce motion).
DeckPress {
    id: button

    property string symbol
    property string accessibleName
    signal clicked()

    pressed: area.pressed && area.containsMouse
    implicitWidth: 26
    implicitHeight: 26
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: button.clicked()
    activeFocusOnTab: true
    Keys.onSpacePressed: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        opacity: button.mix(0.07, 0.14)
    }
    Symbol {
        anchors.centerIn: parent
        name: button.symbol
        size: 11
        font.weight: Font.DemiBold
        color: "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
