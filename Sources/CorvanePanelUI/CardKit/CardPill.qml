import QtQuick
import Corvane.SharedUI

// A small capsule action button: symbol and title in the tint over a faint capsule of it.
CardPressStyle {
    id: pill

    property string title
    property string symbol
    property color tint: Appearance.deckAccent(true)
    signal clicked()

    pressed: area.pressed
    implicitWidth: row.implicitWidth + 14
    implicitHeight: Math.max(20, row.implicitHeight)

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: pill.clicked()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(pill.tint.r, pill.tint.g, pill.tint.b, 0.14)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: pill.symbol
            size: 9
            color: pill.tint
            visible: pill.symbol.length > 0
        }
        Text {
            objectName: "pillTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.title
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.weight: Font.DemiBold
            color: pill.tint
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: pill.clicked()
    }
}
