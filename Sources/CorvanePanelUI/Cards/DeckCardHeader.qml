import QtQuick
import Corvane.SharedUI

// The one-line header of a card or band body: a symbol and a title at the leading edge, the
// trailing content (children of the header) at the trailing edge, all in 7-point medium
// monospaced type in the tint. Trailing texts that set no font or colour of their own can
// read `font` and `tint` from the header.
Item {
    id: header

    property string symbol
    // Shown as given: callers pass short upper-case words.
    property string title
    property color tint: "white"
    // The header's type, for trailing texts that follow it.
    readonly property font font: Qt.font({ family: "monospace", pixelSize: 7, weight: Font.Medium, letterSpacing: 0.8 })
    default property alias trailing: trailingSlot.data

    implicitWidth: glyph.implicitWidth + label.implicitWidth + trailingSlot.width + 8
    implicitHeight: Math.max(glyph.implicitHeight, label.implicitHeight, trailingSlot.height)

    Symbol {
        id: glyph
        objectName: "headerSymbol"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: header.symbol
        size: 7
        color: header.tint
    }

    Text {
        id: label
        objectName: "headerTitle"
        anchors.left: glyph.right
        anchors.leftMargin: 4
        anchors.right: trailingSlot.left
        anchors.rightMargin: trailingSlot.width > 0 ? 4 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        textFormat: Text.PlainText
        font: header.font
        color: header.tint
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // Sized by its content: a count, a badge or a small button.
    Item {
        id: trailingSlot
        objectName: "headerTrailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
