import QtQuick
import Corvane.SharedUI

// A tool band's header row: its symbol and title in the accent, a flexible space, then the
// row's own controls at the trailing edge.
Item {
    id: header

    property string symbol
    property string title
    property color accent
    default property alias trailing: controls.data

    implicitHeight: Math.max(18, controls.implicitHeight)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: header.symbol
            size: 8
            color: header.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: header.title
            textFormat: Text.PlainText
            font.pixelSize: 8
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: 1.1
            color: header.accent
        }
    }
    Row {
        id: controls
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
}
