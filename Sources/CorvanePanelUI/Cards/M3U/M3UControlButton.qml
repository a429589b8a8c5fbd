import QtQuick
import QtQuick.Controls
import Corvane.SharedUI

// A round transport button of the M3U card: prominent ones are larger, on a faint accent
// circle with the symbol in the accent.
CardPressStyle {
    id: button

    property string symbol
    property string label
    property bool prominent: false
    property color accent: Appearance.deckAccent(true)
    signal clicked()

    pressed: area.pressed
    width: prominent ? 24 : 20
    height: width
    implicitWidth: width
    implicitHeight: height

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
    ToolTip.text: label
    ToolTip.delay: 600
    ToolTip.visible: area.containsMouse && label.length > 0

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.prominent ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.18) : "transparent"
    }
    Symbol {
        objectName: "controlSymbol"
        anchors.centerIn: parent
        name: button.symbol
        size: button.prominent ? 10 : 8
        font.weight: Font.DemiBold
        color: button.prominent ? button.accent : "white"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
