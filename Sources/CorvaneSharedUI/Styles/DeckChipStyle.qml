import QtQuick
import Corvane.SharedUI

// A small capsule text chip: tinted text in a faint capsule with a tinted ring, or black text
// on a solid tint when prominent.
DeckPress {
    id: chip

    property color tint: Appearance.deckAccent(dark)
    property bool isProminent: false
    property string text
    property string symbol

    readonly property color foreground: isProminent ? "black" : tint
    readonly property real fillOpacity: isProminent ? mix(1.0, 0.75) : mix(0.07, 0.13)
    readonly property font labelFont: Qt.font({ pixelSize: 8, weight: Font.Bold })
    default property alias content: label.data

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.isProminent ? chip.tint : "white"
        opacity: chip.fillOpacity
    }

    // Centred on the outline: half of it lies outside the capsule.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -0.5
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: chip.isProminent ? "transparent" : Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.3)
    }

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 3

        Symbol {
            name: chip.symbol
            size: 8
            color: chip.foreground
            visible: chip.symbol.length > 0
        }
        Text {
            text: chip.text
            font: chip.labelFont
            color: chip.foreground
            textFormat: Text.PlainText
            visible: chip.text.length > 0
        }
    }
}
