import QtQuick
import Corvane.SharedUI

// A 22-point round chip: outlined, or filled with the accent when prominent. The circle keeps
// its size whatever the label.
DeckPress {
    id: chip

    property color accent: Appearance.deckAccent(dark)
    property bool isProminent: false
    property string text
    property string symbol

    readonly property color foreground: isProminent ? "black" : (dark ? "white" : "black")
    readonly property real fillOpacity: isProminent ? mix(1.0, 0.75) : mix(0.06, 0.13)
    readonly property font labelFont: Qt.font({ pixelSize: 8, weight: Font.Bold })
    default property alias content: label.data

    implicitWidth: 22
    implicitHeight: 22

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: chip.isProminent ? chip.accent : "white"
        opacity: chip.fillOpacity
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -0.5
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: chip.isProminent ? Qt.rgba(chip.accent.r, chip.accent.g, chip.accent.b, 0.5)
                                       : Qt.rgba(1, 1, 1, 0.12)
    }

    Item {
        id: label
        anchors.fill: parent

        Symbol {
            anchors.centerIn: parent
            name: chip.symbol
            size: 10
            color: chip.foreground
            visible: chip.symbol.length > 0
        }
        Text {
            anchors.centerIn: parent
            text: chip.text
            font: chip.labelFont
            color: chip.foreground
            textFormat: Text.PlainText
            visible: chip.text.length > 0
        }
    }
}
