import QtQuick
import Corvane.SharedUI

// A 28-point round icon button: neutral, or filled with the deck accent when active. The
// circle keeps its size whatever the label.
DeckPress {
    id: button

    property bool isActive: false
    property string symbol
    property string text

    readonly property color accent: Appearance.deckAccent(dark)
    readonly property color foreground: isActive ? "black" : (dark ? "white" : "black")
    readonly property real fillOpacity: isActive ? mix(1.0, 0.78) : mix(0.06, 0.11)
    readonly property font labelFont: Qt.font({ pixelSize: 10, weight: Font.DemiBold })
    default property alias content: label.data

    implicitWidth: 28
    implicitHeight: 28

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.isActive ? button.accent : "white"
        opacity: button.fillOpacity
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -0.5
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: button.isActive ? Qt.rgba(button.accent.r, button.accent.g, button.accent.b, 0.55)
                                      : Qt.rgba(1, 1, 1, 0.12)
    }

    Item {
        id: label
        anchors.fill: parent

        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 13
            color: button.foreground
            visible: button.symbol.length > 0
        }
        Text {
            anchors.centerIn: parent
            text: button.text
            font: button.labelFont
            color: button.foreground
            textFormat: Text.PlainText
            visible: button.text.length > 0
        }
    }
}
